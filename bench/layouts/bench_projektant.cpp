// How long the layout designer takes to show a change: one keystroke in a spin edit, and one
// mouse step of a drag on the preview, each until the preview widget has painted itself, at
// every scale of the list. The baseline of the same run clears an image of the preview's size
// and lets the widget paint, the least any redraw costs; "kontrolki" is the part spent reading
// the layout back from the controls. Figures are the median and the worst of many steps; the
// target is under 4 ms a step.
#include "Pomiar.h"
#include "core/Komunikaty.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/SprawdzanieKroju.h"
#include "layouts/okna/ObrazPodgladu.h"
#include "layouts/okna/kCenowka.h"
#include "program/TProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using enum TRodzajElementu;

namespace {

constexpr int Krokow = 200;

struct Pomiar {
    double mediana = 0;
    double najgorszy = 0;
};

Pomiar Zmierz(const std::function<void(int)>& krok)
{
    std::vector<double> czasy;
    for (int i = 0; i < Krokow; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        krok(i);
        czasy.push_back(zegar.nsecsElapsed() / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return {czasy[czasy.size() / 2], czasy.back()};
}

void Mysz(QWidget* podglad, QEvent::Type rodzaj, QPoint p, Qt::MouseButtons przyciski)
{
    QMouseEvent zdarzenie(rodzaj, QPointF(p), QPointF(podglad->mapToGlobal(p)),
                          rodzaj == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, przyciski, Qt::NoModifier);
    QCoreApplication::sendEvent(podglad, &zdarzenie);
}

// Every scale of the list on the open designer: the page "Cena 1", its X box and its element.
void ZmierzSkale(TformKonfCenowka& projektant, const char* opis)
{
    QDialog& okno = projektant;
    auto* strony = okno.findChild<QTabWidget*>(QStringLiteral("PageControl"));
    strony->setCurrentWidget(okno.findChild<QWidget*>(QStringLiteral("tsCena1")));
    auto* podglad = okno.findChild<ObrazPodgladu*>(QStringLiteral("iPodglad"));
    auto* x = okno.findChild<QSpinBox*>(QStringLiteral("seCena1X"));
    auto* y = okno.findChild<QSpinBox*>(QStringLiteral("seCena1Y"));
    auto* skale = okno.findChild<QComboBox*>(QStringLiteral("cbScala"));
    std::printf("\n%s, podgląd %d x %d pikseli\n", opis, podglad->width(), podglad->height());
    std::printf("%-6s %22s %22s %22s %10s %11s\n", "skala", "klawisz: mediana/max", "mysz: mediana/max",
                "tło: mediana/max", "klawisz/tło", "kontrolki");
    // The widget paints into an image as it would on the screen (the offscreen platform may
    // skip painting a window it does not show).
    QImage ekran(podglad->size(), QImage::Format_RGB32);
    const auto pokaz = [&] { podglad->render(&ekran); };
    for (const QString& skala : PozycjeSkali()) {
        skale->setCurrentText(skala);
        const double s = *SkalaZTekstu(skala);
        x->setFocus();
        const Pomiar klawisz = Zmierz([&](int i) {
            QTest::keyClick(x, i % 2 ? Qt::Key_Down : Qt::Key_Up);
            pokaz();
        });
        // A press inside the element, then steps of one pixel right and back.
        const QPoint start(int((x->value() + 10) * s), int((y->value() + 10) * s));
        Mysz(podglad, QEvent::MouseButtonPress, start, Qt::LeftButton);
        const Pomiar mysz = Zmierz([&](int i) {
            Mysz(podglad, QEvent::MouseMove, start + QPoint(i % 2 ? 0 : 1, 0), Qt::LeftButton);
            pokaz();
        });
        Mysz(podglad, QEvent::MouseButtonRelease, start, {});
        QImage tlo(podglad->size(), QImage::Format_RGB32);
        const Pomiar baza = Zmierz([&](int) {
            tlo.fill(Qt::white);
            pokaz();
        });
        const Pomiar kontrolki = Zmierz([&](int) { (void)projektant.Kroj(); });
        std::printf("%-6s %10.3f / %7.3f ms %10.3f / %7.3f ms %10.3f / %7.3f ms %9.1fx %8.3f ms\n", qPrintable(skala),
                    klawisz.mediana, klawisz.najgorszy, mysz.mediana, mysz.najgorszy, baza.mediana, baza.najgorszy,
                    klawisz.mediana / std::max(baza.mediana, 1e-6), kontrolki.mediana);
    }
}

void Zmierz(TProgram& program, TKrojCenowki kroj, QSize rozmiar, const char* opis)
{
    TformKonfCenowka okno(program.srodowisko, program.Opcje);
    QTimer::singleShot(0, &okno, [&] {
        okno.resize(rozmiar);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ZmierzSkale(okno, opis);
        okno.reject();
    });
    (void)okno.EdytujKroj(kroj, 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    TProgram program(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    UstawKrojeDomyslne(program.BazaKrojow);

    std::printf("Projektant kroju: czas od zmiany do narysowanego podglądu, %d kroków na pomiar\n", Krokow);
    const TKrojCenowki zwykly = program.BazaKrojow.Kroj(1);
    Zmierz(program, zwykly, {500, 561}, "Krój \"Domyślna 800x400\", okno 500 x 561");
    // The worst case: all twenty elements printed, long texts, on a large window.
    TKrojCenowki pelny = program.BazaKrojow.Kroj(6);
    for (TElementKroju& e : pelny.elementy) {
        e.widoczny = true;
        e.dlugosc = std::max(e.dlugosc, 400);
        e.wysokosc = std::max(e.wysokosc, 60);
        e.przyklad = QStringLiteral("1234.56");
    }
    pelny.Element(elKodPas).graficznie = true;
    Zmierz(program, pelny, {1280, 960}, "Krój \"Warzywa B5\" z 20 elementami, okno 1280 x 960");
    return 0;
}
