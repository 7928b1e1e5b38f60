// The barcodes of the built-in layouts whose module is given in dots ("skala graficznego kodu"),
// printed on "Plik PDF" at 1200 dpi: the module is that many dots of the 300 dpi printer the
// layouts were drawn for, in whole device dots, so the bars are as wide as on that printer and
// stay above the GS1 minimum; the printed symbol decodes to the product's code.
#include "NarzedziaZewnetrzne.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "core/TOpcje.h"
#include "layouts/KodEAN.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/RaportDrukarki.h"

#include <QTemporaryDir>
#include <QTest>

using enum TRodzajElementu;

namespace {

constexpr int DpiPdf = 1200;
constexpr int DpiCzytnika = 300;
const QString KodProduktu = QStringLiteral("5901234123457");
// Half a dot of the PDF in millimetres: a module measured within it is the module asked for.
constexpr double PolKropkiMm = 25.4 / DpiPdf / 2;

// The first and the last dark column of row `y`.
std::pair<int, int> CiemneKolumny(const QImage& obraz, int y)
{
    const QImage szary = obraz.convertToFormat(QImage::Format_Grayscale8);
    const uchar* linia = szary.constScanLine(y);
    int lewa = -1;
    int prawa = -1;
    for (int x = 0; x < szary.width(); ++x)
        if (linia[x] < 128) {
            lewa = lewa < 0 ? x : lewa;
            prawa = x;
        }
    return {lewa, prawa};
}

// The barcode's place on the page in 0.1 mm: the first label's corner plus the element's
// position, as long as the symbol the layout asks for plus 1 mm either side, as high as its bars.
QRect ObszarKodu(const TKrojCenowki& kroj)
{
    const TElementKroju& e = kroj.Element(elKodPas);
    const int x = kroj.margLewy + e.x;
    const int y = kroj.margGorny + e.y;
    const int dlugosc = int(std::ceil(117 * e.skalaKodu * 254.0 / DpiSkaliKodu));
    return QRect(QPoint(x - 10, y), QPoint(x + dlugosc + 10, y + e.wysokoscKodu));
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
    QTest::addColumn<int>("numer"); // 0: no built-in layout has a module scale
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    int wierszy = 0;
    for (int n = 1; n <= LiczbaKrojowWbudowanych; ++n) {
        const TElementKroju& e = kroje.Kroj(n).Element(elKodPas);
        if (e.widoczny && e.graficznie && e.skalaKodu != 0) {
            QTest::addRow("%d %s, skala %d", n, qPrintable(kroje.Nazwa(n)), e.skalaKodu) << n;
            ++wierszy;
        }
    }
    if (wierszy == 0)
        QTest::newRow("brak kroju ze skalą kodu") << 0;
}

// One label with a valid EAN-13, printed with the layout on "Plik PDF": along a line through the
// bars, the first bar (module 11) to the end of the last (module 105) are 95 modules.
void TestKodowKrojowWbudowanych::modulNaPdf()
{
    QFETCH(int, numer);
    QVERIFY2(numer > 0, "no built-in layout gives its barcode a module scale any more");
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
    const QRect obszar = ObszarKodu(kroj);
    const QImage obraz = RenderujObszar(pdf, 1, DpiPdf, ObszarNaRenderze(obszar, DpiPdf));
    QVERIFY2(!obraz.isNull(), "pdftoppm gave no image");
    // 1 mm below the symbol's top: bars only, above the digits.
    const auto [lewa, prawa] = CiemneKolumny(obraz, int(NaPikseleRenderu(10, DpiPdf)));
    QVERIFY2(lewa >= 0, "no bars");
    const double modulKropek = (prawa - lewa + 1) / 95.0;
    const double modulMm = modulKropek * 25.4 / DpiPdf;
    const double oczekiwanyMm = kroj.Element(elKodPas).skalaKodu * 25.4 / DpiSkaliKodu;
    qInfo("%s: module %.4f mm, %.2f dots at %d dpi", qPrintable(kroj.nazwaKroju), modulMm, modulKropek, DpiPdf);
    QVERIFY2(std::abs(modulMm - oczekiwanyMm) <= PolKropkiMm,
             qPrintable(QStringLiteral("module %1 mm, expected %2 mm").arg(modulMm).arg(oczekiwanyMm)));
    QVERIFY2(std::abs(modulKropek - std::nearbyint(modulKropek)) < 0.05, "the module is not whole dots");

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
