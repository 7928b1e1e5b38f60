// The barcodes of every built-in layout printed on "Plik PDF" and rendered at 1200 dpi: every bar
// and space is whole dots of 300 dpi (4 render pixels), so that 300, 600 and 1200 dpi printers
// print the file evenly, and bars of one module are all as wide. A module given in dots ("skala
// graficznego kodu") is that many dots of 300 dpi; a symbol sized from the element's width has the
// most whole dots that fit, centred in the width. The symbol decodes to the product's code at
// 300 dpi.
#include "NarzedziaZewnetrzne.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "core/TOpcje.h"
#include "layouts/KodEAN.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/RaportDrukarki.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>

using enum TRodzajElementu;

namespace {

constexpr int DpiPdf = 1200;
constexpr int DpiCzytnika = 300;
const QString KodProduktu = QStringLiteral("5901234123457");
// One dot of 300 dpi on the render.
constexpr int PikseliKropki = DpiPdf / 300;

// The runs of one colour along row `y`, from the first dark pixel to the last: bars at even
// indices, spaces at odd ones; and where the first bar starts.
struct Pasy {
    int lewa = -1;
    QList<int> szerokosci;
};

Pasy CzytajPasy(const QImage& obraz, int y)
{
    const QImage szary = obraz.convertToFormat(QImage::Format_Grayscale8);
    const uchar* linia = szary.constScanLine(y);
    Pasy pasy;
    int prawa = -1;
    for (int x = 0; x < szary.width(); ++x)
        if (linia[x] < 128) {
            pasy.lewa = pasy.lewa < 0 ? x : pasy.lewa;
            prawa = x;
        }
    for (int x = pasy.lewa; x >= 0 && x <= prawa; ++x) {
        const bool ciemny = linia[x] < 128;
        if (pasy.szerokosci.size() % 2 == (ciemny ? 0 : 1)) // a new run begins
            pasy.szerokosci.append(0);
        ++pasy.szerokosci.last();
    }
    return pasy;
}

// The barcode element's place on the page in 0.1 mm: the first label's corner plus the element's
// position, as long as the element or the symbol its module scale makes, as high as its bars.
QRect ObszarElementu(const TKrojCenowki& kroj)
{
    const TElementKroju& e = kroj.Element(elKodPas);
    const int x = kroj.margLewy + e.x;
    const int y = kroj.margGorny + e.y;
    const int dlugosc = std::max(e.dlugosc, int(std::ceil(117 * e.skalaKodu * 254.0 / DpiSkaliKodu)));
    return QRect(x, y, dlugosc, e.wysokoscKodu);
}

QRect ObszarNaRenderze(const QRect& mm10, int dpi)
{
    return QRect(QPoint(int(NaPikseleRenderu(mm10.left(), dpi)), int(NaPikseleRenderu(mm10.top(), dpi))),
                 QPoint(int(NaPikseleRenderu(mm10.right(), dpi)), int(NaPikseleRenderu(mm10.bottom(), dpi))));
}

} // namespace

class TestKodowKrojowWbudowanych : public QObject {
    Q_OBJECT
private slots:
    void modulNaPdf_data();
    void modulNaPdf();
};

void TestKodowKrojowWbudowanych::modulNaPdf_data()
{
    QTest::addColumn<int>("numer"); // 0: no built-in layout prints a graphic barcode
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    int wierszy = 0;
    for (int n = 1; n <= LiczbaKrojowWbudowanych; ++n) {
        const TElementKroju& e = kroje.Kroj(n).Element(elKodPas);
        if (e.widoczny && e.graficznie) {
            QTest::addRow("%d %s, skala %d, długość %d", n, qPrintable(kroje.Nazwa(n)), e.skalaKodu, e.dlugosc) << n;
            ++wierszy;
        }
    }
    if (wierszy == 0)
        QTest::newRow("brak kroju z kodem graficznym") << 0;
}

// One label with a valid EAN-13, printed with the layout on "Plik PDF": along a line through the
// bars, the first bar (module 11) to the end of the last (module 105) are 95 modules, 59 runs.
void TestKodowKrojowWbudowanych::modulNaPdf()
{
    QFETCH(int, numer);
    QVERIFY2(numer > 0, "no built-in layout prints a graphic barcode any more");
    ProgramTestowy t;
    UstawKrojeDomyslne(t.program->BazaKrojow);
    UstawOpcjeDomyslne(t.program->Opcje);
    t.program->Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    tPLU p;
    p.Nazwa = QStringLiteral("Mleko");
    p.Kod = QStringLiteral("12");
    p.KodPaskowy = KodProduktu;
    p.Cena1 = 3.49;
    p.IloscDoDruku = 1;
    p.Kroj = qint8(numer);
    t.program->BazaPLU.Dodaj(p);
    RaportDrukarki raport(t.srodowisko());
    const WynikDrukowania wynik = DrukujCenowki(t.program->DoWydruku(), raport,
                                                {.wgKrojow = false, .numerKroju = numer, .pytania = false});
    QCOMPARE(wynik.wydrukowane, 1);
    const QString pdf = raport.PlikiPdf().value(0);

    const TKrojCenowki& kroj = t.program->BazaKrojow.Kroj(numer);
    const TElementKroju& e = kroj.Element(elKodPas);
    // The symbol lies within the element (the label's frame and the price beside it do not).
    const QRect obszar = ObszarElementu(kroj);
    const QImage obraz = RenderujObszar(pdf, 1, DpiPdf, ObszarNaRenderze(obszar, DpiPdf));
    QVERIFY2(!obraz.isNull(), "pdftoppm gave no image");
    // A picture to look at when MARKOLIN_ZRZUTY names a folder.
    if (const QString zrzuty = qEnvironmentVariable("MARKOLIN_ZRZUTY"); !zrzuty.isEmpty() && QDir().mkpath(zrzuty))
        obraz.save(QStringLiteral("%1/kod-kroju-%2-1200dpi.png").arg(zrzuty).arg(numer));
    // 1 mm below the symbol's top: bars only, above the digits.
    const Pasy pasy = CzytajPasy(obraz, int(NaPikseleRenderu(10, DpiPdf)));
    QCOMPARE(pasy.szerokosci.size(), 59); // 30 bars and the 29 spaces between them
    const int kreski = std::accumulate(pasy.szerokosci.cbegin(), pasy.szerokosci.cend(), 0);
    const double modul = kreski / 95.0;
    qInfo("%s: module %.4f mm, %.2f pixels at %d dpi", qPrintable(kroj.nazwaKroju), modul * 25.4 / DpiPdf, modul,
          DpiPdf);
    QList<int> jednomodulowe;
    for (qsizetype i = 0; i < pasy.szerokosci.size(); ++i) {
        const int w = pasy.szerokosci[i];
        QVERIFY2(w % PikseliKropki == 0, qPrintable(QStringLiteral("%1 %2 of %3 pixels, not whole dots of 300 dpi")
                                                         .arg(i % 2 == 0 ? "bar" : "space")
                                                         .arg(i / 2 + 1)
                                                         .arg(w)));
        if (i % 2 == 0 && std::nearbyint(w / modul) == 1)
            jednomodulowe.append(w);
    }
    QVERIFY(!jednomodulowe.isEmpty());
    const auto [najwezsza, najszersza] = std::ranges::minmax(jednomodulowe);
    QVERIFY2(najszersza - najwezsza <= 1, qPrintable(QStringLiteral("one-module bars of %1 to %2 pixels")
                                                         .arg(najwezsza)
                                                         .arg(najszersza)));
    const int kropki = najwezsza / PikseliKropki;
    QCOMPARE(kreski, 95 * kropki * PikseliKropki);
    if (e.skalaKodu != 0) {
        QCOMPARE(kropki, e.skalaKodu);
    } else {
        // The most whole dots of 300 dpi with which 117 modules fit in the element's width ...
        const double szerokoscKropek = e.dlugosc * 300 / 254.0;
        QVERIFY2(117 * kropki <= szerokoscKropek && 117 * (kropki + 1) > szerokoscKropek,
                 qPrintable(QStringLiteral("%1 dots per module in %2 dots").arg(kropki).arg(szerokoscKropek)));
        // ... centred in it: as much room left of the symbol's 117 modules as right of them.
        const int lewyBrzeg = pasy.lewa - 11 * kropki * PikseliKropki;
        const int prawyBrzeg = int(NaPikseleRenderu(obszar.width(), DpiPdf)) - lewyBrzeg - 117 * kropki * PikseliKropki;
        QVERIFY2(std::abs(lewyBrzeg - prawyBrzeg) <= PikseliKropki,
                 qPrintable(QStringLiteral("%1 pixels left of the symbol, %2 right").arg(lewyBrzeg).arg(prawyBrzeg)));
    }

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("kod.png"));
    QVERIFY(RenderujObszar(pdf, 1, DpiCzytnika, ObszarNaRenderze(obszar, DpiCzytnika)).save(plik));
    QString blad;
    const QMap<QString, QStringList> kody = CzytajKodyKreskowe({plik}, &blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QCOMPARE(kody.value(plik), QStringList{QStringLiteral("EAN-13:") + KodProduktu});
}

QTEST_MAIN(TestKodowKrojowWbudowanych)
#include "tst_KodyKrojowWbudowanych.moc"
