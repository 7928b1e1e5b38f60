// Renders the program's SVG icon as PNG files of the given sizes, for the hicolor theme:
//   rysuj_ikone IKONA.svg KATALOG ROZMIAR...   writes KATALOG/<rozmiar>x<rozmiar>/markolin.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Fonts and images, never a window: the build machine need not have a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments().mid(1);
    if (argumenty.size() < 3) {
        std::fputs("użycie: rysuj_ikone IKONA.svg KATALOG ROZMIAR...\n", stderr);
        return 2;
    }
    QSvgRenderer ikona(argumenty[0]);
    if (!ikona.isValid()) {
        std::fprintf(stderr, "rysuj_ikone: nie można odczytać %s\n", qPrintable(argumenty[0]));
        return 1;
    }
    for (const QString& tekst : argumenty.mid(2)) {
        const int rozmiar = tekst.toInt();
        const QString katalog = QStringLiteral("%1/%2x%2").arg(argumenty[1]).arg(rozmiar);
        QImage obraz(rozmiar, rozmiar, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::transparent);
        QPainter malarz(&obraz);
        ikona.render(&malarz);
        malarz.end();
        if (rozmiar < 1 || !QDir().mkpath(katalog) || !obraz.save(katalog + QStringLiteral("/markolin.png"))) {
            std::fprintf(stderr, "rysuj_ikone: nie można zapisać ikony %s w %s\n", qPrintable(tekst), qPrintable(katalog));
            return 1;
        }
    }
    return 0;
}
