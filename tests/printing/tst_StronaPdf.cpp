// A recorded job of two pages drawn into a PDF as the printer gets it (1200 dpi, A4, the paper's
// corner at the origin) and read back by real tools: pdftotext finds each page's texts, and
// zbarimg decodes each barcode from a render of its place on the page.

#include "NarzedziaZewnetrzne.h"

#include "layouts/KodEAN.h"
#include "layouts/TKrojCenowki.h"
#include "printing/RysujStrone.h"
#include "printing/TSkalaStrony.h"
#include "printing/TZapisWydruku.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Kod {
    int strona;
    int x; // 0.1 mm
    int y;
    int modul;
    QString kod;
    QStringList przeczytane; // what zbarimg must find there
};

const int Szerokosc = 300; // 30 mm, the width the layouts give their barcodes
const int Wysokosc = 65;

const QList<Kod> Kody = {
    {1, 100, 400, 0, "5901234123457", {"EAN-13:5901234123457"}},
    {1, 1000, 400, 0, "96385074", {"EAN-8:96385074"}},
    {1, 100, 700, 0, "5901234123458", {}}, // wrong check digit: not drawn
    // Layout 5: 4 dots of a 300 dpi printer per module, a symbol 39.6 mm wide.
    {1, 1000, 700, 4, "4008118060110", {"EAN-13:4008118060110"}},
    {2, 100, 400, 0, "0012345678905", {"EAN-13:0012345678905"}},
};

QString Tekst(const QString& pdf, int strona)
{
    const WynikNarzedzia wynik =
        UruchomNarzedzie(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(strona),
                                                       QStringLiteral("-l"), QString::number(strona),
                                                       QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return wynik.Udane() ? QString::fromUtf8(wynik.wyjscie) : QString();
}

// The place of a barcode on its page, with 5 mm around it, rendered at 600 dpi, where the
// narrowest module drawn from the width (30 mm over 117 modules) is six pixels. A symbol whose
// module is given is as wide as its modules make it. The file is a PNG named by `plik` + ".png".
bool Renderuj(const QString& pdf, const Kod& k, const QString& plik)
{
    constexpr double Dpi = 600;
    const int szerokosc = std::max(Szerokosc, int(std::ceil(117 * k.modul * 254.0 / DpiSkaliKodu)));
    auto piksele = [](int v) { return QString::number(qRound(v * 0.1 / 25.4 * Dpi)); };
    const WynikNarzedzia wynik = UruchomNarzedzie(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-f"), QString::number(k.strona),
         QStringLiteral("-l"), QString::number(k.strona), QStringLiteral("-x"), piksele(k.x - 50), QStringLiteral("-y"),
         piksele(k.y - 50), QStringLiteral("-W"), piksele(szerokosc + 100), QStringLiteral("-H"),
         piksele(Wysokosc + 100), QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
         plik});
    return wynik.Udane();
}

} // namespace

class TestStronaPdf : public QObject {
    Q_OBJECT

private slots:
    void zadanieWPdf();
};

void TestStronaPdf::zadanieWPdf()
{
    TZapisWydruku zapis;
    zapis.DodajTekst({.strona = 1,
                      .x = 100,
                      .y = 100,
                      .wysokosc = 40,
                      .szerokosc = 1800,
                      .obetnij = true,
                      .czcionka = "Arial",
                      .tekst = "Masło EXTRA, 3,2% `tłuste`"});
    zapis.DodajTekst({.strona = 1,
                      .x = 100,
                      .y = 200,
                      .wysokosc = 60,
                      .szerokosc = 1000,
                      .kolor = 0x00800000,
                      .pogrubiona = true,
                      .obetnij = true,
                      .wyrownanie = 3,
                      .czcionka = "Arial",
                      .tekst = "Cena / szt"});
    zapis.DodajTekst({.strona = 2,
                      .x = 100,
                      .y = 100,
                      .wysokosc = 40,
                      .szerokosc = 1800,
                      .obetnij = true,
                      .czcionka = "Courier New",
                      .tekst = "Strona druga: żółć"});
    for (const Kod& k : Kody)
        zapis.DodajKodPaskowy(k.strona, k.x, k.y, Wysokosc, Szerokosc, k.modul, 0, k.kod);
    zapis.UstawLiczbeStron(2);

    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString pdf = katalog.filePath(QStringLiteral("zadanie.pdf"));
    {
        QPdfWriter pisarz(pdf);
        pisarz.setResolution(1200);
        pisarz.setPageSize(QPageSize(QPageSize::A4));
        pisarz.setPageMargins(QMarginsF(0, 0, 0, 0));
        const TSkalaStrony skala = ObliczStaleDrukarki(QSize(pisarz.width(), pisarz.height()), QSizeF(210, 297));
        QCOMPARE(skala.NaPikseleX(2100), pisarz.width());
        QPainter malarz(&pisarz);
        for (int strona = 1; strona <= zapis.LiczbaStron(); ++strona) {
            if (strona > 1)
                pisarz.newPage();
            RysujStrone(strona, malarz, TKrojCenowki{}, skala, zapis);
        }
    }

    const QString pierwsza = Tekst(pdf, 1);
    const QString druga = Tekst(pdf, 2);
    QVERIFY2(pierwsza.contains(QStringLiteral("Masło EXTRA, 3,2% `tłuste`")), qPrintable(pierwsza));
    QVERIFY2(pierwsza.contains(QStringLiteral("Cena / szt")), qPrintable(pierwsza));
    QVERIFY(!pierwsza.contains(QStringLiteral("Strona druga")));
    QVERIFY2(druga.contains(QStringLiteral("Strona druga: żółć")), qPrintable(druga));
    QVERIFY(!druga.contains(QStringLiteral("Masło")));

    QStringList pliki;
    for (qsizetype i = 0; i < Kody.size(); ++i) {
        const QString plik = katalog.filePath(QStringLiteral("kod%1").arg(i));
        QVERIFY(Renderuj(pdf, Kody[i], plik));
        pliki.append(plik + QStringLiteral(".png"));
    }
    QString blad;
    const QMap<QString, QStringList> przeczytane = CzytajKodyKreskowe(pliki, &blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    for (qsizetype i = 0; i < Kody.size(); ++i)
        QCOMPARE(przeczytane.value(pliki[i]), Kody[i].przeczytane);
}

QTEST_MAIN(TestStronaPdf)
#include "tst_StronaPdf.moc"
