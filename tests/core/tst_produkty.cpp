// The product table (capacity, sorts, binary searches, label count) and the text and number
// helpers that live with it.
#include "core/Pomocnicze.h"
#include "core/TBazaPLU.h"
#include "core/Tekst.h"

#include <QTest>

#include <limits>
#include <memory>

// Checks the fixed-size product table TBazaPLU and the text and price helpers from Pomocnicze and
// Tekst through Qt Test data-driven slots. Each table slot builds a fresh TBazaPLU on the heap and
// fills it with Dodaj, which returns the new entry's 1-based index. It then sorts, searches or
// counts, and reads entries back through operator[] from 1 to LiczbaPLU. Searches answer with a
// 1-based index or -1, and the data rows follow that convention. The Sort enum picks which sort
// method a row drives and is registered with Q_DECLARE_METATYPE so it can serve as a QTest column.
// The helper slots feed text or prices row by row and compare exact results.
enum class Sort { Nazwa, Grupa, Kod, KodPaskowy };
Q_DECLARE_METATYPE(Sort)

namespace {

// Builds an entry whose name, group, code and barcode all hold the same text, so any of the four
// sorts or both searches can be driven from one string list.
tPLU Produkt(const QString& tekst)
{
    tPLU p;
    p.Nazwa = p.Grupa = p.Kod = p.KodPaskowy = tekst;
    return p;
}

} // namespace

// Each slot creates its own table, so no state carries from one slot to the next.
class TestProdukty : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pojemnosc();
    void sortowanie_data();
    void sortowanie();
    void sortowaniePrzenosiCaleWpisy();
    void sortowaniePomijaWpisyPozaLiczba();
    void szukajKod_data();
    void szukajKod();
    void policzCenowki();

    void tekstNaLiczbe_data();
    void tekstNaLiczbe();
    void tekstNaCalkowita_data();
    void tekstNaCalkowita();
    void obetnijDoSpacji_data();
    void obetnijDoSpacji();
    void kopiaBezZer_data();
    void kopiaBezZer();
    void pozycjaZnaku_data();
    void pozycjaZnaku();
    void czescGroszowa_data();
    void czescGroszowa();
    void rozdzielCene_data();
    void rozdzielCene();
    void zaokraglijDoGroszy_data();
    void zaokraglijDoGroszy();
};

// Fills the table to exactly Pojemnosc entries with codes counting down, so insertion order is the
// reverse of code order: the first insert puts K30000 at index 1 and the last puts K00001 at index
// 30000. The literal 30000 checks tie Pojemnosc to that value.
void TestProdukty::pojemnosc()
{
    auto baza = std::make_unique<TBazaPLU>();
    for (int i = 0; i < TBazaPLU::Pojemnosc; ++i) {
        QVERIFY(!baza->Pelna());
        tPLU p;
        // Pads to five digits so that the byte order of the codes matches numeric order, which the
        // sort and binary-search checks below rely on.
        p.Kod = QStringLiteral("K%1").arg(TBazaPLU::Pojemnosc - i, 5, 10, QLatin1Char('0'));
        // Dodaj returns the 1-based index of the new entry, which equals the running count.
        QCOMPARE(baza->Dodaj(p), i + 1);
    }
    QVERIFY(baza->Pelna());
    QCOMPARE(baza->LiczbaPLU, 30000);
    QCOMPARE((*baza)[30000].Kod, QStringLiteral("K00001")); // index 30000 is a real entry
    // After sorting by code, the first and last inserted entries swap ends.
    baza->SortujKod();
    QCOMPARE((*baza)[1].Kod, QStringLiteral("K00001"));
    QCOMPARE((*baza)[30000].Kod, QStringLiteral("K30000"));
    // The binary search is probed at both ends and in the middle of a full table.
    QCOMPARE(baza->SzukajKod(QStringLiteral("K30000")), 30000);
    QCOMPARE(baza->SzukajKod(QStringLiteral("K00001")), 1);
    QCOMPARE(baza->SzukajKod(QStringLiteral("K15000")), 15000);
    // Wyczysc empties the table, so the same key no longer resolves and Pelna turns false again.
    baza->Wyczysc();
    QVERIFY(!baza->Pelna());
    QCOMPARE(baza->SzukajKod(QStringLiteral("K00001")), -1);
}

// Each row gives the sort to run, the flag passed to SortujNazwa or SortujGrupa (not passed for
// codes and barcodes), the inserted texts and the expected order.
void TestProdukty::sortowanie_data()
{
    QTest::addColumn<Sort>("sort");
    QTest::addColumn<bool>("trybPorownania");
    QTest::addColumn<QStringList>("wejscie");
    // Names and groups sort by their upper case; for them the upper-cased result is compared.
    QTest::addColumn<QStringList>("wynik");

    // With the flag off, names follow the Polish alphabet: each accented letter sits right after
    // its base letter, so Ą follows A and comes before B.
    QTest::newRow("names: Polish alphabet")
        << Sort::Nazwa << false
        << QStringList{"żaba", "bób", "źdźbło", "ąkacja", "Ala", "ćma", "łyżka", "lis", "zebra", "śliwka", "sok"}
        << QStringList{"ALA", "ĄKACJA", "BÓB", "ĆMA", "LIS", "ŁYŻKA", "SOK", "ŚLIWKA", "ZEBRA", "ŹDŹBŁO", "ŻABA"};
    QTest::newRow("names: ą after a, before b") << Sort::Nazwa << false << QStringList{"b", "ą", "a", "ab"}
                                                  << QStringList{"A", "AB", "Ą", "B"};
    // Names that differ only in case compare equal after upper-casing, so the three spellings of
    // MLEKO end up side by side and before the longer MLEKO 2%.
    QTest::newRow("names: differing in case only stay together")
        << Sort::Nazwa << false << QStringList{"mleko", "Banan", "MLEKO", "kawa", "Mleko", "MLEKO 2%"}
        << QStringList{"BANAN", "KAWA", "MLEKO", "MLEKO", "MLEKO", "MLEKO 2%"};
    // With the flag on, names fall back to byte order, which puts the accented letters after Z, in
    // the order this row lists.
    QTest::newRow("names: byte order when switched")
        << Sort::Nazwa << true << QStringList{"ąkacja", "zebra", "Ala", "łyżka", "śliwka"}
        << QStringList{"ALA", "ZEBRA", "ŚLIWKA", "ŁYŻKA", "ĄKACJA"};
    // Groups read the flag the other way round: off gives byte order, with Ś after Z, and on gives
    // the Polish alphabet.
    QTest::newRow("groups: Ś after Z by default")
        << Sort::Grupa << false << QStringList{"Środki czystości", "zabawki", "Artykuły"}
        << QStringList{"ARTYKUŁY", "ZABAWKI", "ŚRODKI CZYSTOŚCI"};
    QTest::newRow("groups: Polish alphabet when switched")
        << Sort::Grupa << true << QStringList{"Środki czystości", "zabawki", "Artykuły"}
        << QStringList{"ARTYKUŁY", "ŚRODKI CZYSTOŚCI", "ZABAWKI"};
    // Codes compare case-sensitively by byte: digits first, then upper case, then lower case.
    QTest::newRow("codes: case-sensitive byte order") << Sort::Kod << false << QStringList{"b1", "A2", "a1", "B1", "10"}
                                                        << QStringList{"10", "A2", "B1", "a1", "b1"};
    // SortujKod takes no flag, so even with the column set, accented codes sort after z in byte
    // order.
    QTest::newRow("codes: option does not apply") << Sort::Kod << true << QStringList{"ł", "ą", "z"}
                                                    << QStringList{"z", "ł", "ą"};
    // An empty barcode sorts first, and barcodes compare as text, so 0001 comes before 5900001.
    QTest::newRow("barcodes") << Sort::KodPaskowy << false << QStringList{"5900002", "5900001", "", "0001"}
                              << QStringList{"", "0001", "5900001", "5900002"};
    // These last rows cover the edges: nothing to sort, a single entry, and keys that all compare
    // equal.
    QTest::newRow("empty table") << Sort::Nazwa << false << QStringList{} << QStringList{};
    QTest::newRow("one entry") << Sort::Kod << false << QStringList{"x"} << QStringList{"x"};
    QTest::newRow("all equal") << Sort::Nazwa << false << QStringList{"a", "A", "a"} << QStringList{"A", "A", "A"};
}

// Inserts the row's texts in order, runs the chosen sort and reads back the sorted field for
// indices 1 to LiczbaPLU. Names and groups are upper-cased before comparing, so rows need not fix
// the order among entries that differ only in case.
void TestProdukty::sortowanie()
{
    QFETCH(Sort, sort);
    QFETCH(bool, trybPorownania);
    QFETCH(QStringList, wejscie);
    QFETCH(QStringList, wynik);
    auto baza = std::make_unique<TBazaPLU>();
    for (const QString& t : wejscie)
        baza->Dodaj(Produkt(t));
    switch (sort) {
    case Sort::Nazwa: baza->SortujNazwa(trybPorownania); break;
    case Sort::Grupa: baza->SortujGrupa(trybPorownania); break;
    case Sort::Kod: baza->SortujKod(); break;
    case Sort::KodPaskowy: baza->SortujKodPaskowy(); break;
    }
    QStringList otrzymane;
    for (int i = 1; i <= baza->LiczbaPLU; ++i) {
        const tPLU& p = (*baza)[i];
        switch (sort) {
        case Sort::Nazwa: otrzymane << p.Nazwa.toUpper(); break;
        case Sort::Grupa: otrzymane << p.Grupa.toUpper(); break;
        case Sort::Kod: otrzymane << p.Kod; break;
        case Sort::KodPaskowy: otrzymane << p.KodPaskowy; break;
        }
    }
    QCOMPARE(otrzymane, wynik);
}

// Checks that sorting by name moves every field of an entry together with its name. Code, price,
// label count, description and layout are all derived from the original position i, and after the
// sort they are recomputed from the name's position in nazwy.
void TestProdukty::sortowaniePrzenosiCaleWpisy()
{
    auto baza = std::make_unique<TBazaPLU>();
    const QStringList nazwy{"Żurek", "Chleb", "Masło", "Cukier", "Ser", "Ananas", "Woda"};
    for (int i = 0; i < nazwy.size(); ++i) {
        tPLU p;
        p.Nazwa = nazwy[i];
        p.Kod = QString::number(100 + i);
        p.Cena1 = i + 0.5;
        p.IloscDoDruku = std::uint16_t(i);
        p.Opis2 = nazwy[i] + QStringLiteral(" opis");
        // Kroj is signed, so -i gives each entry its own value; for i = 3 it is -3.
        p.Kroj = std::int8_t(-i);
        baza->Dodaj(p);
    }
    baza->SortujNazwa(false);
    QCOMPARE((*baza)[1].Nazwa, QStringLiteral("Ananas"));
    QCOMPARE((*baza)[7].Nazwa, QStringLiteral("Żurek"));
    for (int i = 1; i <= baza->LiczbaPLU; ++i) {
        const tPLU& p = (*baza)[i];
        // Recovers the original index from the name: Ser is index 4, so its code must be 104, its
        // price 4.5 and its layout -4.
        const int z = int(nazwy.indexOf(p.Nazwa));
        QCOMPARE(p.Kod, QString::number(100 + z));
        QCOMPARE(p.Cena1, z + 0.5);
        QCOMPARE(int(p.IloscDoDruku), z);
        QCOMPARE(p.Opis2, p.Nazwa + QStringLiteral(" opis"));
        QCOMPARE(int(p.Kroj), -z);
    }
}

// Sorting covers only indices 1 to LiczbaPLU. With four entries added and the count cut to 3, the
// fourth entry (code 0) stays in place and the search cannot see it, even though it would sort
// first.
void TestProdukty::sortowaniePomijaWpisyPozaLiczba()
{
    auto baza = std::make_unique<TBazaPLU>();
    for (const char* kod : {"3", "2", "1", "0"})
        baza->Dodaj(Produkt(QString::fromLatin1(kod)));
    // Lowering LiczbaPLU by hand leaves entry 4 stored but outside the table.
    baza->LiczbaPLU = 3;
    baza->SortujKod();
    QCOMPARE((*baza)[1].Kod, QStringLiteral("1"));
    QCOMPARE((*baza)[3].Kod, QStringLiteral("3"));
    QCOMPARE((*baza)[4].Kod, QStringLiteral("0"));
    QCOMPARE(baza->SzukajKod(QStringLiteral("0")), -1);
}

// Rows list codes already in byte order, because the search is binary and the slot does not sort
// first.
void TestProdukty::szukajKod_data()
{
    QTest::addColumn<QStringList>("kody"); // already in byte order
    QTest::addColumn<QString>("szukany");
    QTest::addColumn<int>("indeks");
    // Codes that look like numbers compare as text, so 1000 sits between 100 and 200, and Żółw
    // sorts after abc.
    const QStringList kody{"100", "1000", "200", "ABC", "abc", "Żółw"};
    QTest::newRow("empty table") << QStringList{} << QStringLiteral("100") << -1;
    // An empty key on an empty table must also answer -1.
    QTest::newRow("empty table, empty key") << QStringList{} << QString() << -1;
    QTest::newRow("first") << kody << QStringLiteral("100") << 1;
    QTest::newRow("middle") << kody << QStringLiteral("200") << 3;
    QTest::newRow("last, Polish letters") << kody << QStringLiteral("Żółw") << 6;
    QTest::newRow("case matters") << kody << QStringLiteral("abc") << 5;
    QTest::newRow("other case not found") << kody << QStringLiteral("Abc") << -1;
    // A key that is only a prefix of a stored code does not match; the search is exact.
    QTest::newRow("prefix not found") << kody << QStringLiteral("10") << -1;
    QTest::newRow("below all") << kody << QStringLiteral("0") << -1;
    // Lower-case ż sorts after upper-case Ż, so it lies above every stored key.
    QTest::newRow("above all") << kody << QStringLiteral("żółw") << -1;
}

// The same list is loaded into both the code and the barcode fields, so SzukajKod and
// SzukajKodPaskowy must agree on every row.
void TestProdukty::szukajKod()
{
    QFETCH(QStringList, kody);
    QFETCH(QString, szukany);
    QFETCH(int, indeks);
    auto baza = std::make_unique<TBazaPLU>();
    for (const QString& k : kody)
        baza->Dodaj(Produkt(k));
    QCOMPARE(baza->SzukajKod(szukany), indeks);
    QCOMPARE(baza->SzukajKodPaskowy(szukany), indeks);
}

// PoliczCenowki sums IloscDoDruku over indices 1 to LiczbaPLU. Here the counts 1, 0, 300 and 65535
// give 65836, while the fifth entry's 100 lies past LiczbaPLU and is left out. The total is larger
// than a uint16 can hold. Zaznaczony is false for the zero-count entry even though its layout is
// set, and true for the 65535 one.
void TestProdukty::policzCenowki()
{
    auto baza = std::make_unique<TBazaPLU>();
    for (int ile : {1, 0, 300, 65535, 100}) {
        tPLU p;
        p.IloscDoDruku = std::uint16_t(ile);
        p.Kroj = 3; // a layout alone does not mark
        baza->Dodaj(p);
    }
    baza->LiczbaPLU = 4; // the last one is outside the table
    baza->PoliczCenowki();
    QCOMPARE(baza->LiczbaCenowek, 1 + 300 + 65535);
    QVERIFY(!(*baza)[2].Zaznaczony());
    QVERIFY((*baza)[4].Zaznaczony());
}

// Each row gives the text, whether it parses and the value; failing rows carry 0, which
// TekstNaLiczbeZero must return for them.
void TestProdukty::tekstNaLiczbe_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("wartosc");
    // Spaces, no-break spaces and trailing text such as zł or szt. are tolerated, and either a
    // comma or a point may serve as the decimal separator.
    QTest::newRow("price with spaces and currency") << QStringLiteral("1 234,50 zł") << true << 1234.5;
    QTest::newRow("no-break space grouping") << QStringLiteral("1\u00a0234,50") << true << 1234.5;
    QTest::newRow("point") << QStringLiteral("12.5") << true << 12.5;
    QTest::newRow("negative") << QStringLiteral("-0,99") << true << -0.99;
    QTest::newRow("integer") << QStringLiteral("7 szt.") << true << 7.0;
    // A point and a comma together, two commas, a lone minus or a minus after digits all fail
    // rather than being guessed at.
    QTest::newRow("point and comma both separators") << QStringLiteral("1.234,50") << false << 0.0;
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("letters only") << QStringLiteral("abc") << false << 0.0;
    QTest::newRow("minus only") << QStringLiteral("-") << false << 0.0;
    QTest::newRow("minus inside") << QStringLiteral("12-3") << false << 0.0;
}

// TekstNaLiczbe returns an empty optional on failure; TekstNaLiczbeZero is checked on every row
// and must give the parsed value or 0.0.
void TestProdukty::tekstNaLiczbe()
{
    QFETCH(QString, tekst);
    QFETCH(bool, ok);
    QFETCH(double, wartosc);
    const std::optional<double> wynik = TekstNaLiczbe(tekst);
    QCOMPARE(wynik.has_value(), ok);
    if (ok)
        QCOMPARE(*wynik, wartosc);
    QCOMPARE(TekstNaLiczbeZero(tekst), wartosc);
}

// Integer parsing accepts a sign but rejects fractions and trailing letters, unlike TekstNaLiczbe,
// which took 7 szt. Values past the int range also fail: 2147483647 is the int maximum, and one
// more must fail rather than wrap.
void TestProdukty::tekstNaCalkowita_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("wartosc");
    QTest::newRow("plain") << QStringLiteral("3") << true << 3;
    QTest::newRow("negative") << QStringLiteral("-12") << true << -12;
    QTest::newRow("largest") << QStringLiteral("2147483647") << true << 2147483647;
    QTest::newRow("overflow") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("fraction") << QStringLiteral("1,5") << false << 0;
    QTest::newRow("trailing letters") << QStringLiteral("12a") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

void TestProdukty::tekstNaCalkowita()
{
    QFETCH(QString, tekst);
    QFETCH(bool, ok);
    QFETCH(int, wartosc);
    const std::optional<int> wynik = TekstNaCalkowita(tekst);
    QCOMPARE(wynik.has_value(), ok);
    if (ok)
        QCOMPARE(*wynik, wartosc);
}

// Keeps the text before the first space character. A leading space gives an empty result, and only
// the plain space counts, so a tab stays inside the kept part.
void TestProdukty::obetnijDoSpacji_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("two words") << QStringLiteral("5900001 szt") << QStringLiteral("5900001");
    QTest::newRow("no space") << QStringLiteral("5900001") << QStringLiteral("5900001");
    QTest::newRow("leading space") << QStringLiteral(" 12") << QString();
    QTest::newRow("tab is not a space") << QStringLiteral("a\tb c") << QStringLiteral("a\tb");
    QTest::newRow("empty") << QString() << QString();
}

void TestProdukty::obetnijDoSpacji()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(ObetnijDoSpacji(tekst), wynik);
}

// Columns are the text, a 1-based start position, a character count and the expected copy with its
// leading zeros dropped.
void TestProdukty::kopiaBezZer_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("ile");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("all zeros") << QStringLiteral("0000") << 1 << 4 << QString();
    QTest::newRow("leading zeros") << QStringLiteral("00120") << 1 << 5 << QStringLiteral("120");
    // From 2800420012345, positions 3 to 6 are 0042, which loses its two leading zeros and gives
    // 42.
    QTest::newRow("in-store barcode PLU") << QStringLiteral("2800420012345") << 3 << 4 << QStringLiteral("42");
    // Only leading zeros go: positions 3 to 7 of 2810200 are 10200, which stays whole.
    QTest::newRow("inner zeros kept") << QStringLiteral("2810200") << 3 << 5 << QStringLiteral("10200");
    // A count past the end is clipped: from position 3 of 28007 only 007 remains, which gives 7.
    QTest::newRow("count past the end") << QStringLiteral("28007") << 3 << 10 << QStringLiteral("7");
    // A start past the end, a zero count or empty text give empty text, and an all-zero span also
    // gives empty text rather than 0.
    QTest::newRow("start past the end") << QStringLiteral("28") << 3 << 4 << QString();
    QTest::newRow("zero count") << QStringLiteral("2812") << 3 << 0 << QString();
    QTest::newRow("empty") << QString() << 1 << 4 << QString();
}

void TestProdukty::kopiaBezZer()
{
    QFETCH(QString, tekst);
    QFETCH(int, od);
    QFETCH(int, ile);
    QFETCH(QString, wynik);
    QCOMPARE(KopiaBezZer(tekst, od, ile), wynik);
}

// PozycjaZnaku returns the 1-based position of the n-th occurrence of a character, or -1 when
// there are fewer than n occurrences or n is 0.
void TestProdukty::pozycjaZnaku_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pozycja");
    const QString linia = QStringLiteral("kod\tnazwa\tcena");
    // In the line kod, tab, nazwa, tab, cena, the tabs are the 4th and 10th characters when
    // counting from 1.
    QTest::newRow("first tab") << linia << 1 << 4;
    QTest::newRow("second tab") << linia << 2 << 10;
    QTest::newRow("third of two tabs") << linia << 3 << -1;
    QTest::newRow("tab first character") << QStringLiteral("\tx") << 1 << 1;
    QTest::newRow("none in empty text") << QString() << 1 << -1;
    QTest::newRow("n = 0") << linia << 0 << -1;
}

void TestProdukty::pozycjaZnaku()
{
    QFETCH(QString, tekst);
    QFETCH(int, n);
    QFETCH(int, pozycja);
    QCOMPARE(PozycjaZnaku(u'\t', tekst, n), pozycja);
}

// CzescGroszowa returns the fractional part of a price in grosze as a whole number with the
// price's sign: 12.34 gives 34 and -2.5 gives -50.
void TestProdukty::czescGroszowa_data()
{
    QTest::addColumn<double>("cena");
    QTest::addColumn<double>("grosze");
    QTest::newRow("12.34") << 12.34 << 34.0;
    QTest::newRow("5.07") << 5.07 << 7.0;
    QTest::newRow("whole") << 3.0 << 0.0;
    QTest::newRow("under one zloty") << 0.99 << 99.0;
    QTest::newRow("negative") << -2.5 << -50.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    // A price 3 divided by a zero euro rate.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("undefined") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    // 1e300 is far beyond what a 64-bit grosz count can hold and must give 0, like infinity and
    // NaN. 123456789012.25 stays within range and keeps its 25 grosze.
    QTest::newRow("beyond 64-bit grosze") << 1e300 << 0.0;
    QTest::newRow("large with grosze") << 123456789012.25 << 25.0;
}

// Compares within 1e-6 and prints the result to 17 significant digits when the check fails.
void TestProdukty::czescGroszowa()
{
    QFETCH(double, cena);
    QFETCH(double, grosze);
    QVERIFY2(std::abs(CzescGroszowa(cena) - grosze) < 1e-6, qPrintable(QString::number(CzescGroszowa(cena), 'g', 17)));
}

// RozdzielCene rounds the price to whole grosze first and only then splits it, so a fraction that
// rounds to 100 grosze carries into the złote.
void TestProdukty::rozdzielCene_data()
{
    QTest::addColumn<double>("cena");
    QTest::addColumn<double>("zlote");
    QTest::addColumn<double>("grosze");
    QTest::newRow("12.34") << 12.34 << 12.0 << 34.0;
    QTest::newRow("5.07") << 5.07 << 5.0 << 7.0;
    // Price 3 in euro at a rate of 4.3: the grosze round up into the next whole euro.
    QTest::newRow("42.98 / 4.3 = 9.9953") << 42.98 / 4.3 << 10.0 << 0.0;
    // 21.49 / 4.3 is about 4.9977, which rounds to 500 grosze, so the split is 5 złote and 0
    // grosze rather than 4 and 100.
    QTest::newRow("21.49 / 4.3 = 4.9977") << 21.49 / 4.3 << 5.0 << 0.0;
    QTest::newRow("4.28 / 4.3 = 0.9953") << 4.28 / 4.3 << 1.0 << 0.0;
    // 10 / 3 rounds down to 3.33, giving 3 and 33.
    QTest::newRow("10 / 3 = 3.3333") << 10.0 / 3.0 << 3.0 << 33.0;
    // 12.5 grosze exactly: the half goes to the even grosz.
    QTest::newRow("0.125 half to even") << 0.125 << 0.0 << 12.0;
    // 37.5 grosze rounds to the even 38, while 12.5 went down to 12.
    QTest::newRow("0.375 half to even") << 0.375 << 0.0 << 38.0;
    // 0.4 of a grosz rounds to zero.
    QTest::newRow("under half a grosz") << 0.004 << 0.0 << 0.0;
    QTest::newRow("negative") << -2.5 << -2.0 << -50.0;
    // Negative prices keep the sign on both parts; -999.6 grosze rounds to -1000, which carries
    // into -10 złote.
    QTest::newRow("negative rounding into złote") << -9.996 << -10.0 << 0.0;
    // Infinity passes through as the złote part with 0 grosze, and so does 1e300.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << std::numeric_limits<double>::infinity()
                              << 0.0;
    QTest::newRow("beyond 64-bit grosze") << 1e300 << 1e300 << 0.0;
    QTest::newRow("large with grosze") << 123456789012.25 << 123456789012.0 << 25.0;
}

// Both parts come from one rounded price: whole złote and grosze exactly, never apart.
void TestProdukty::rozdzielCene()
{
    QFETCH(double, cena);
    QFETCH(double, zlote);
    QFETCH(double, grosze);
    const ZloteIGrosze wynik = RozdzielCene(cena);
    QCOMPARE(wynik.zlote, zlote);
    QCOMPARE(wynik.grosze, grosze);
    // CzescGroszowa must give the same grosze as the split, including on the rows where the
    // fraction carries into the złote.
    QCOMPARE(CzescGroszowa(cena), grosze);
}

void TestProdukty::zaokraglijDoGroszy_data()
{
    QTest::addColumn<double>("cena");
    QTest::addColumn<double>("wynik");
    // Halves whose binary value is exact go to the even grosz.
    QTest::newRow("0.125 down to even") << 0.125 << 0.12;
    QTest::newRow("0.375 up to even") << 0.375 << 0.38;
    QTest::newRow("0.625 down to even") << 0.625 << 0.62;
    // Negative halves also go to the even grosz, so -0.125 gives -0.12 and is not pushed away from
    // zero.
    QTest::newRow("-0.125 to even") << -0.125 << -0.12;
    // Values that are not halves round normally: 1.2349 gives 1.23.
    QTest::newRow("not a half") << 1.2349 << 1.23;
    // A price already in whole grosze comes back unchanged.
    QTest::newRow("already grosze") << 4.1 << 4.1;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void TestProdukty::zaokraglijDoGroszy()
{
    QFETCH(double, cena);
    QFETCH(double, wynik);
    QCOMPARE(ZaokraglijDoGroszy(cena), wynik);
}

// Runs the slots without a GUI application object; the moc include supplies the Q_OBJECT code for
// a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProdukty)
#include "tst_produkty.moc"
