// Screenshot of the "Kalibracja drukarki" window on "Plik PDF" with two marks measured and the
// calibration computed, and the calibration page drawn as "Plik PDF" prints it, scaled to about
// 800 pixels high, both into PNG files:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzut_kalibracji OKNO.png STRONA.png
#include "Zrzut.h"

#include "core/Srodowisko.h"
#include "core/SrodowiskoProcesu.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/StronaKalibracyjna.h"
#include "printing/okna/fKalibracjaDrukarki.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class BezKomunikatow final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& k) override { return k.domyslna; }
};

bool ZapiszOkno(const QString& plik)
{
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    Srodowisko srodowisko(katalog.path(), komunikaty, QLocale());
    fKalibracjaDrukarki okno(srodowisko, int(CzytajListeDrukarek().size()) - 1);
    const QList<std::pair<const char*, const char*>> pomiary = {
        {"eZnakX1", "11,2"}, {"eZnakY1", "11,6"}, {"eZnakX4", "201,1"}, {"eZnakY4", "291,4"}};
    for (const auto& [pole, tekst] : pomiary)
        okno.findChild<QLineEdit*>(QLatin1String(pole))->setText(QString::fromUtf8(tekst));
    okno.findChild<QPushButton*>(QStringLiteral("bOblicz"))->click();
    return ZapiszZrzut(okno, plik);
}

// Drawn at 8 pixels a millimetre, then scaled down smoothly, as a reader of the README sees it.
bool ZapiszStrone(const QString& plik)
{
    const QSizeF a4(210, 297);
    constexpr double pikseliNaMm = 8;
    QImage obraz((a4 * pikseliNaMm).toSize(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    RysujStroneKalibracyjna(malarz, {pikseliNaMm, pikseliNaMm}, a4,
                            {QStringLiteral("Plik PDF"), QDate::currentDate(), std::nullopt, QLocale()});
    malarz.end();
    const bool udany = obraz.scaledToHeight(800, Qt::SmoothTransformation).save(plik);
    std::printf("%s %s\n", udany ? "zapisano" : "NIE ZAPISANO", qPrintable(plik));
    return udany;
}

} // namespace

int main(int argc, char* argv[])
{
    UstawLokalizacjeProgramu();
    QApplication aplikacja(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "użycie: zrzut_kalibracji OKNO.png STRONA.png\n");
        return 1;
    }
    const bool okno = ZapiszOkno(QString::fromLocal8Bit(argv[1]));
    const bool strona = ZapiszStrone(QString::fromLocal8Bit(argv[2]));
    return okno && strona ? 0 : 1;
}
