// The factory layouts, read back from the stored bytes at their offsets.

#include "BajtyKroju.h"

#include "layouts/KrojeWbudowane.h"

#include <QTest>

using namespace BajtyKroju;
using enum TRodzajElementu;

namespace {

// Expected text of several elements' "tekst" field: the name, second grouped price and unit of
// layout 1, the weight of layout 2 and the third caption of layout 4.
const QString Maslo = QStringLiteral("Masło EXTRA bez cholesterolu, z domieszką margaryny");

// The bytes of a fresh store after the factory reset.
QByteArray BajtyFabryczne()
{
    // A new store on every call, so no test sees bytes another one changed; callers that want one
    // slot still pay for building and serialising the whole store.
    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    return baza.Bajty();
}

QByteArray BajtySlotu(int n)
{
    // Slot n's block of RozmiarKroju bytes, starting at Slot(n); the offsets PoleKroju and
    // PoleElementu take are relative to this block, not to the store.
    return BajtyFabryczne().mid(Slot(n), RozmiarKroju);
}

int Nr(TRodzajElementu rodzaj)
{
    // The element kind's number is the index PoleElementu and Element take; the element checks
    // here use index 0 for elNazwa.
    return int(rodzaj);
}

} // namespace

// Checks the factory reset against raw bytes: which slots it fills, what each built-in holds field
// by field, what it writes over an edited slot, and which bytes it leaves alone.
class TestKrojeWbudowane : public QObject {
    Q_OBJECT

private slots:
    void fabryczneSloty_data();
    void fabryczneSloty();
    void fabrycznePozaSlotami();
    void arkusz_data();
    void arkusz();
    void geometria_data();
    void geometria();
    void innePola_data();
    void innePola();
    void wbudowanyNadIstniejacym_data();
    void wbudowanyNadIstniejacym();
    void ustawKrojeDomyslneZostawiaReszte();
};

// Slots 1..6 carry the built-ins and are active, slots 7..30 are inactive with a numbered name,
// and 0, 31 and -1 lie outside the store.
void TestKrojeWbudowane::fabryczneSloty_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("aktywny");
    QTest::addColumn<QString>("nazwa");

    const QStringList wbudowane = {"Domyślna 800x400", "Domyślna 600x400", "Lista duża",
                                   "Domyślna 1000x700", "Książka kasjera", "Warzywa B5"};
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("slot %d", n) << n << true << wbudowane[n - 1];
    for (int n = 7; n <= 30; ++n)
        QTest::addRow("slot %d", n) << n << false << QStringLiteral("Cenówka: %1").arg(n);
    // Numbers outside 1..30 read as inactive with an empty name instead of failing, so Aktywny and
    // Nazwa can be asked about any int.
    QTest::newRow("numer 0 (brak kroju)") << 0 << false << QString();
    QTest::newRow("numer 31 (poza magazynem)") << 31 << false << QString();
    QTest::newRow("numer ujemny") << -1 << false << QString();
}

void TestKrojeWbudowane::fabryczneSloty()
{
    QFETCH(int, n);
    QFETCH(bool, aktywny);
    QFETCH(QString, nazwa);

    TBazaKrojow baza;
    UstawKrojeDomyslne(baza);
    QCOMPARE(baza.Aktywny(n), aktywny);
    QCOMPARE(baza.Nazwa(n), nazwa);
    // Only real slots have bytes to check: the slot's first byte is the 0/1 active flag and its
    // name text starts one byte later.
    if (n >= 1 && n <= 30) {
        const QByteArray bajty = baza.Bajty();
        QCOMPARE(int(Bajt(bajty, Slot(n))), aktywny ? 1 : 0);
        QCOMPARE(Tekst(bajty, Slot(n) + 1), nazwa);
    }
}

// Covers what the factory reset writes outside slots 1..30 in a fresh store.
void TestKrojeWbudowane::fabrycznePozaSlotami()
{
    const QByteArray bajty = BajtyFabryczne();
    QCOMPARE(bajty.size(), RozmiarBazy);
    // A fresh store holds 0 here; the 0x5A-filled store below shows the reset itself never writes
    // this value.
    QCOMPARE(Int32(bajty, OffsetKrojDomyslny), 0);
    QCOMPARE(bajty.left(RozmiarKroju), QByteArray(RozmiarKroju, '\0'));
    // Comparing with exactly 1148 zero bytes also pins the reserve's length: if the store grew or
    // shrank after OffsetRezerwy, this row would fail.
    QCOMPARE(bajty.mid(OffsetRezerwy), QByteArray(1148, '\0'));
    // Slots 7..30 get a name and nothing else.
    QCOMPARE(bajty.mid(Slot(7) + 22, RozmiarKroju - 22), QByteArray(RozmiarKroju - 22, '\0'));
}

// Each built-in's grid: margins, label width and height, and labels across and down, in the order
// the fields are read below.
void TestKrojeWbudowane::arkusz_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QList<int>>("siatka"); // margLewy, margGorny, szer, wys, poziomo, pionowo

    QTest::newRow("1") << 1 << "Domyślna 800x400" << QList<int>{50, 100, 800, 400, 2, 7};
    QTest::newRow("2") << 2 << "Domyślna 600x400" << QList<int>{50, 100, 600, 400, 3, 7};
    QTest::newRow("3") << 3 << "Lista duża" << QList<int>{0, 100, 2000, 400, 1, 7};
    // The name says 700, but the stored height is 600, and the row holds it to 600.
    QTest::newRow("4 (600, nie 700)") << 4 << "Domyślna 1000x700" << QList<int>{5, 100, 1000, 600, 2, 4};
    QTest::newRow("5") << 5 << "Książka kasjera" << QList<int>{50, 100, 2000, 78, 1, 35};
    QTest::newRow("6") << 6 << "Warzywa B5" << QList<int>{0, 0, 2000, 1400, 1, 2};
}

// Besides the grid, every built-in is active, prints frames and leaves oknoDrukarki at 0; the name
// stored in the slot must also equal NazwaKrojuWbudowanego(k).
void TestKrojeWbudowane::arkusz()
{
    QFETCH(int, k);
    QFETCH(QString, nazwa);
    QFETCH(QList<int>, siatka);

    const QByteArray kroj = BajtySlotu(k);
    QCOMPARE(PoleKroju(kroj, "nazwaKroju").toString(), nazwa);
    QCOMPARE(NazwaKrojuWbudowanego(k), nazwa);
    const QStringList pola = {"margLewy", "margGorny", "szerEtykiety", "wysEtykiety", "ilePoziomo", "ilePionowo"};
    // The field list and the data column are paired by position, so reordering one without the
    // other breaks every row.
    for (qsizetype i = 0; i < pola.size(); ++i)
        QCOMPARE(PoleKroju(kroj, pola[i]).toInt(), siatka[i]);
    QCOMPARE(PoleKroju(kroj, "aktywny").toInt(), 1);
    QCOMPARE(PoleKroju(kroj, "drukujRamki").toInt(), 1);
    QCOMPARE(PoleKroju(kroj, "oknoDrukarki").toInt(), 0);
}

// Position, size and visibility of elements in each built-in; hidden elements mostly sit at 0, 0
// with 200 x 20, and the logo with 200 x 200.
void TestKrojeWbudowane::geometria_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("i");
    QTest::addColumn<QList<int>>("wartosci"); // x, y, dlugosc, wysokosc, widoczny

    // The row tag combines the layout number with NazwaRodzaju, so each element kind gets its own
    // row per layout.
    auto w = [](int k, TRodzajElementu e, QList<int> v) {
        QTest::addRow("%d %s", k, qPrintable(NazwaRodzaju(e))) << k << Nr(e) << v;
    };
    // Layout 1 lists all 20 element kinds; layouts 2..6 list only those they place or pin.
    w(1, elNazwa, {10, 10, 779, 40, 1});
    w(1, elCena1, {42, 96, 540, 199, 1});
    w(1, elCena2, {0, 0, 200, 20, 0});
    w(1, elCena3, {0, 0, 200, 20, 0});
    w(1, elGrCena1, {585, 87, 163, 110, 1});
    w(1, elGrCena2, {0, 0, 200, 20, 0});
    w(1, elGrCena3, {0, 0, 200, 20, 0});
    w(1, elCenaZaKilo, {298, 302, 453, 35, 1});
    w(1, elKod, {0, 0, 200, 20, 0});
    w(1, elKodPas, {9, 330, 300, 25, 1});
    w(1, elNapis1, {582, 245, 130, 40, 1});
    w(1, elNapis2, {0, 0, 200, 20, 0});
    w(1, elNapis3, {0, 0, 200, 20, 0});
    w(1, elNapis4, {0, 0, 200, 20, 0});
    w(1, elJedn, {710, 245, 67, 40, 1});
    w(1, elLogo, {0, 0, 200, 20, 0});
    w(1, elDataCzas, {309, 366, 200, 22, 1});
    w(1, elGramatura, {0, 0, 200, 20, 0});
    w(1, elOpis1, {0, 0, 200, 20, 0});
    w(1, elOpis2, {0, 0, 200, 20, 0});

    w(2, elNazwa, {10, 10, 580, 40, 1});
    w(2, elCena1, {5, 96, 402, 199, 1});
    w(2, elGrCena1, {411, 93, 135, 110, 1});
    w(2, elCenaZaKilo, {105, 288, 448, 35, 1});
    w(2, elKodPas, {9, 332, 300, 25, 1});
    w(2, elNapis1, {411, 200, 104, 30, 1});
    w(2, elJedn, {515, 200, 67, 30, 1});
    w(2, elDataCzas, {309, 366, 200, 22, 1});
    w(2, elCena2, {0, 0, 200, 20, 0});
    w(2, elKod, {0, 0, 200, 20, 0});
    w(2, elLogo, {0, 0, 200, 200, 0});
    w(2, elGramatura, {0, 0, 200, 20, 0});

    w(3, elNazwa, {25, 95, 1266, 83, 1});
    w(3, elCena1, {1325, 91, 448, 259, 1});
    w(3, elGrCena1, {1783, 48, 205, 145, 1});
    w(3, elCenaZaKilo, {1325, 343, 660, 45, 1});
    w(3, elKodPas, {9, 332, 300, 25, 1});
    w(3, elDataCzas, {321, 369, 305, 22, 1});
    w(3, elNapis1, {0, 0, 200, 20, 0});
    w(3, elJedn, {0, 0, 200, 20, 0});
    w(3, elLogo, {0, 0, 200, 200, 0});

    w(4, elNazwa, {21, 21, 965, 83, 1});
    w(4, elCena1, {47, 255, 548, 285, 1});
    w(4, elGrCena1, {603, 199, 213, 179, 1});
    w(4, elCenaZaKilo, {525, 499, 461, 45, 1});
    w(4, elKodPas, {160, 522, 395, 60, 1});
    w(4, elNapis1, {14, 519, 141, 48, 1});
    w(4, elNapis2, {602, 435, 153, 40, 1});
    // Hidden with height 0, unlike the 20 the other hidden elements carry.
    w(4, elNapis3, {0, 0, 200, 0, 0});
    w(4, elJedn, {760, 435, 67, 40, 1});
    w(4, elDataCzas, {683, 564, 305, 22, 1});
    w(4, elNapis4, {0, 0, 200, 20, 0});

    w(5, elNazwa, {10, 20, 1200, 42, 1});
    w(5, elKod, {1119, 20, 417, 44, 1});
    w(5, elKodPas, {1534, 10, 300, 25, 1});
    w(5, elCena1, {0, 0, 200, 20, 0});
    w(5, elDataCzas, {0, 0, 200, 20, 0});
    w(5, elLogo, {0, 0, 200, 200, 0});

    w(6, elNazwa, {25, 40, 1951, 150, 1});
    w(6, elCena1, {45, 551, 1228, 499, 1});
    w(6, elGrCena1, {1313, 538, 375, 290, 1});
    w(6, elKod, {419, 1200, 1000, 130, 1});
    // Hidden, yet it keeps the position and size the barcode has in layouts 2 and 3.
    w(6, elKodPas, {9, 332, 300, 25, 0});
    w(6, elNapis1, {45, 1200, 334, 130, 1});
    w(6, elNapis2, {1300, 545, 200, 521, 1});
    w(6, elNapis3, {1300, 1110, 398, 90, 1});
    w(6, elNapis4, {5, 140, 200, 22, 0});
    w(6, elJedn, {1698, 1110, 201, 90, 1});
    w(6, elCenaZaKilo, {0, 0, 200, 20, 0});
    w(6, elLogo, {0, 0, 200, 200, 0});
}

// Reads the five fields through PoleElementu at index i within slot k, paired by position with the
// data column.
void TestKrojeWbudowane::geometria()
{
    QFETCH(int, k);
    QFETCH(int, i);
    QFETCH(QList<int>, wartosci);

    const QByteArray kroj = BajtySlotu(k);
    const QStringList pola = {"x", "y", "dlugosc", "wysokosc", "widoczny"};
    for (qsizetype p = 0; p < pola.size(); ++p)
        QCOMPARE(PoleElementu(kroj, i, pola[p]).toInt(), wartosci[p]);
}

// One field per row, with the expected value as a QVariant whose type decides how it is compared
// below.
void TestKrojeWbudowane::innePola_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QVariant>("oczekiwane");

    auto w = [](int k, TRodzajElementu e, const char* pole, QVariant v) {
        QTest::addRow("%d %s %s", k, qPrintable(NazwaRodzaju(e)), pole) << k << Nr(e) << QString(pole) << v;
    };
    // The plain defaults every built-in element starts from.
    w(1, elNazwa, "czcionka", "Arial");
    w(1, elNazwa, "tekst", Maslo);
    w(1, elNazwa, "maxDlugoscTekstu", 50);
    w(1, elNazwa, "wyrownanie", 1);
    w(1, elNazwa, "zawijaj", 1);
    w(1, elNazwa, "kolor", 0);
    w(1, elNazwa, "kursywa", 0);
    w(1, elNazwa, "przyklad", "");
    w(6, elLogo, "czcionka", "Arial");
    w(6, elLogo, "zawijaj", 1);
    w(6, elLogo, "skala1do1", 0);

    // Layout 1's own values: italics, alignment 3, formats and samples that differ from the plain
    // defaults.
    w(1, elCena1, "kursywa", 1);
    w(1, elCena1, "tekst", "#,##0");
    w(1, elCena1, "wyrownanie", 3);
    w(1, elCena1, "przyklad", "9999.99");
    w(1, elCena2, "tekst", "#,##0");
    w(1, elCena3, "przyklad", "9999.99");
    w(1, elGrCena1, "kursywa", 1);
    w(1, elGrCena1, "tekst", "");
    w(1, elGrCena2, "tekst", Maslo);
    w(1, elCenaZaKilo, "nrFormatu", 2);
    w(1, elCenaZaKilo, "wyrownanie", 3);
    w(1, elCenaZaKilo, "tekst", "1234");
    w(1, elCenaZaKilo, "przyklad", "7.70");
    w(1, elCenaZaKilo, "kursywa", 0);
    w(1, elKod, "tekst", "123");
    w(1, elKodPas, "kursywa", 1);
    w(1, elKodPas, "tekst", "4008118060110");
    w(1, elKodPas, "graficznie", 1);
    w(1, elKodPas, "wysokoscKodu", 65);
    w(1, elKodPas, "skalaKodu", 0);
    w(1, elNapis1, "tekst", "Cena /");
    w(1, elNapis2, "tekst", "Napis 2");
    w(1, elNapis3, "tekst", "Napis 3");
    w(1, elNapis4, "tekst", "Napis 4");
    w(1, elJedn, "przyklad", "szt");
    w(1, elJedn, "tekst", Maslo);
    w(1, elDataCzas, "kursywa", 1);
    w(1, elDataCzas, "tekst", "");
    w(1, elGramatura, "tekst", "0.250");
    w(1, elOpis1, "tekst", "Opis 1");
    w(1, elOpis2, "tekst", "Opis 2");
    w(1, elOpis2, "czcionka", "Arial");

    // Common to built-ins 2..6, listed or not.
    for (int k = 2; k <= 6; ++k) {
        w(k, elCena1, "tekst", "#,##0");
        w(k, elCena2, "przyklad", "9999.99");
        w(k, elCena3, "tekst", "#,##0");
        w(k, elKodPas, "tekst", "1234");
        w(k, elKodPas, "graficznie", 1);
        // Not listed: they keep what the slot held, zeros in a fresh store.
        w(k, elOpis1, "czcionka", "");
        w(k, elOpis2, "widoczny", 0);
    }

    w(2, elCena1, "kursywa", 1);
    w(2, elCena1, "wyrownanie", 3);
    w(2, elGrCena1, "tekst", "");
    w(2, elCenaZaKilo, "nrFormatu", 2);
    w(2, elCenaZaKilo, "wyrownanie", 3);
    w(2, elCenaZaKilo, "tekst", "1234");
    w(2, elCenaZaKilo, "kursywa", 0);
    // Empty here, while layout 1's per-kilo price has the sample "7.70".
    w(2, elCenaZaKilo, "przyklad", "");
    w(2, elKodPas, "kursywa", 1);
    w(2, elKodPas, "wysokoscKodu", 65);
    w(2, elNapis1, "tekst", "Cena /");
    w(2, elJedn, "tekst", "1234");
    w(2, elJedn, "przyklad", "");
    w(2, elDataCzas, "tekst", "");
    w(2, elGramatura, "tekst", Maslo);

    w(3, elCena1, "wyrownanie", 3);
    w(3, elGrCena1, "kursywa", 1);
    w(3, elCenaZaKilo, "kursywa", 1);
    w(3, elCenaZaKilo, "nrFormatu", 3);
    w(3, elCenaZaKilo, "wyrownanie", 3);
    w(3, elKodPas, "wysokoscKodu", 65);
    w(3, elDataCzas, "kursywa", 1);
    w(3, elDataCzas, "tekst", "");

    w(4, elCena1, "kursywa", 1);
    w(4, elCenaZaKilo, "kursywa", 1);
    w(4, elCenaZaKilo, "nrFormatu", 2);
    w(4, elKodPas, "kursywa", 0);
    w(4, elKodPas, "wysokoscKodu", 65);
    w(4, elNapis1, "tekst", "KOD:");
    w(4, elNapis2, "tekst", "Cena /");
    w(4, elNapis2, "wyrownanie", 3);
    w(4, elNapis3, "tekst", Maslo);
    w(4, elJedn, "tekst", "1234");
    w(4, elDataCzas, "tekst", "");

    w(5, elKod, "kursywa", 1);
    w(5, elKod, "tekst", "1234");
    // Scale 4 and height 67, where the other built-ins' barcodes have height 65.
    w(5, elKodPas, "skalaKodu", 4);
    w(5, elKodPas, "wysokoscKodu", 67);
    w(5, elKodPas, "kursywa", 0);
    w(5, elCena1, "kursywa", 0);
    w(5, elCena1, "wyrownanie", 1);

    w(6, elCena1, "kursywa", 1);
    w(6, elCena1, "wyrownanie", 3);
    w(6, elGrCena1, "tekst", "");
    w(6, elKod, "tekst", "1234");
    w(6, elKod, "kursywa", 0);
    w(6, elKodPas, "kursywa", 1);
    w(6, elKodPas, "wysokoscKodu", 65);
    w(6, elNapis1, "tekst", "KOD");
    w(6, elNapis2, "kursywa", 1);
    w(6, elNapis2, "tekst", ",");
    w(6, elNapis3, "kursywa", 1);
    w(6, elNapis3, "tekst", "Cena /");
    w(6, elNapis3, "wyrownanie", 3);
    w(6, elNapis4, "kursywa", 1);
    w(6, elNapis4, "tekst", "Napis 4");
    w(6, elJedn, "kursywa", 1);
    w(6, elJedn, "tekst", "1234");
}

void TestKrojeWbudowane::innePola()
{
    QFETCH(int, k);
    QFETCH(int, i);
    QFETCH(QString, pole);
    QFETCH(QVariant, oczekiwane);

    const QVariant odczytane = PoleElementu(BajtySlotu(k), i, pole);
    // Literal strings become QString variants and are compared as text; numbers are compared after
    // toInt, so a field that reads back as another integer type still matches.
    if (oczekiwane.typeId() == QMetaType::QString)
        QCOMPARE(odczytane.toString(), oczekiwane.toString());
    else
        QCOMPARE(odczytane.toInt(), oczekiwane.toInt());
}

// Built-in 1 also rewrites both descriptions; 2..6 leave them byte for byte; 0 and 7 are not
// built-ins and must change nothing.
void TestKrojeWbudowane::wbudowanyNadIstniejacym_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("zmienia");
    QTest::addColumn<bool>("opisyZostaja");

    QTest::newRow("1 pisze też opisy") << 1 << true << false;
    for (int k = 2; k <= 6; ++k)
        QTest::addRow("%d zostawia opisy", k) << k << true << true;
    QTest::newRow("0 (nie ma takiego)") << 0 << false << true;
    QTest::newRow("7 (nie ma takiego)") << 7 << false << true;
}

void TestKrojeWbudowane::wbudowanyNadIstniejacym()
{
    QFETCH(int, k);
    QFETCH(bool, zmienia);
    QFETCH(bool, opisyZostaja);

    // A slot that was edited before: visible descriptions, the printer dialog, a sample name,
    // and something in every reserved area and in the byte at 244.
    QByteArray stary(RozmiarKroju, char(0x11));
    // The active flag starts at 0, so the check that it reads 1 afterwards shows the insert sets
    // it.
    stary[0] = 0;
    stary[1] = 5;
    stary[48] = 1;
    for (int i = 0; i < 20; ++i) {
        // A 1 in every element's first byte, descriptions included, is what the kept descriptions
        // later read back as widoczny 1.
        stary[Element(i)] = 1;
        stary[Element(i) + 28] = 5;
        stary[Element(i) + 129] = 5;
        stary[Element(i) + 411] = 5;
    }
    TBazaKrojow baza;
    // The baseline is read back through Bajty() instead of taken from stary, so the comparisons
    // use the store's own serialisation of the edited slot.
    baza.Kroj(12) = TKrojCenowki::ZBajtow(stary);
    const QByteArray przed = baza.Kroj(12).Bajty();

    // k picks the built-in and 12 is the target slot; whatever slot 12 held is the background the
    // insert writes over.
    WstawKrojWbudowany(baza, k, 12);
    const QByteArray po = baza.Kroj(12).Bajty();

    if (!zmienia) {
        // For a number that names no built-in, the whole slot must come back unchanged, not just
        // its header.
        QCOMPARE(po, przed);
        return;
    }
    QCOMPARE(Bajt(po, 0), std::uint8_t(1));
    QCOMPARE(Tekst(po, 1), NazwaKrojuWbudowanego(k));
    QCOMPARE(Bajt(po, 48), std::uint8_t(1)); // oknoDrukarki kept
    // From 10456 to the end, and the two spans below, are bytes the insert must not touch.
    QCOMPARE(po.mid(10456), przed.mid(10456));
    QCOMPARE(po.mid(22, 2), przed.mid(22, 2));
    QCOMPARE(po.mid(50, 6), przed.mid(50, 6));
    // elNazwa: defaults written, its sample and reserved areas kept, the byte at 244 cleared.
    QCOMPARE(po.mid(Element(0) + 411, 51), przed.mid(Element(0) + 411, 51));
    QCOMPARE(po.mid(Element(0) + 258, 153), przed.mid(Element(0) + 258, 153));
    QCOMPARE(po.mid(Element(0) + 462, 58), przed.mid(Element(0) + 462, 58));
    QCOMPARE(Bajt(po, Element(0) + 244), std::uint8_t(0));
    QCOMPARE(PoleElementu(po, 0, "czcionka").toString(), QStringLiteral("Arial"));

    // With 2..6 each description's whole element block stays as edited and stays visible; with 1
    // each is hidden and its byte at 244 cleared.
    for (TRodzajElementu opis : {elOpis1, elOpis2}) {
        const QByteArray poOpis = po.mid(Element(Nr(opis)), RozmiarElementu);
        const QByteArray przedOpis = przed.mid(Element(Nr(opis)), RozmiarElementu);
        if (opisyZostaja) {
            QCOMPARE(poOpis, przedOpis);
            QCOMPARE(PoleElementu(po, Nr(opis), "widoczny").toInt(), 1);
        } else {
            QCOMPARE(PoleElementu(po, Nr(opis), "widoczny").toInt(), 0);
            QCOMPARE(Bajt(po, Element(Nr(opis)) + 244), std::uint8_t(0));
        }
    }
}

// Fills the whole store with 0x5A before the reset, so any byte the reset leaves alone still reads
// 0x5A afterwards.
void TestKrojeWbudowane::ustawKrojeDomyslneZostawiaReszte()
{
    QByteArray bajty(RozmiarBazy, char(0x5A));
    TBazaKrojow baza = TBazaKrojow::ZBajtow(bajty);
    // Strings are written back with zeros after their text; the rest as it was read.
    const QByteArray przed = baza.Bajty();
    UstawKrojeDomyslne(baza);
    const QByteArray po = baza.Bajty();

    QCOMPARE(po.left(RozmiarKroju), bajty.left(RozmiarKroju));
    // The default-layout number keeps the fill, so the reset does not choose a default layout.
    QCOMPARE(Int32(po, OffsetKrojDomyslny), 0x5A5A5A5A);
    QCOMPARE(po.mid(OffsetRezerwy), bajty.mid(OffsetRezerwy));
    for (int n = 7; n <= 30; ++n) {
        QCOMPARE(Bajt(po, Slot(n)), std::uint8_t(0));
        QCOMPARE(Tekst(po, Slot(n) + 1), QStringLiteral("Cenówka: %1").arg(n));
        QCOMPARE(po.mid(Slot(n) + 22, RozmiarKroju - 22), przed.mid(Slot(n) + 22, RozmiarKroju - 22));
    }
    // Each built-in slot becomes active whatever its flag held before.
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(Bajt(po, Slot(n)), std::uint8_t(1));
    // The built-ins keep what they do not name.
    QCOMPARE(Int32(po, Slot(2) + Element(Nr(elOpis1)) + 4), 0x5A5A5A5A);
}

// No window or event loop is needed; everything runs on byte arrays.
QTEST_GUILESS_MAIN(TestKrojeWbudowane)
#include "tst_KrojeWbudowane.moc"
