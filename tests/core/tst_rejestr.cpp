// The register of printed items: Rejestr.plu at its offsets, the change test, remembering a
// print, the near-full and full boxes, and an unreadable file set aside before it is replaced.
#include "ProgramTestowy.h"
#include "core/TBazaRejestru.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {

// Checks the register of printed products held in TBazaRejestru and its file Rejestr.plu, driving
// reads, writes, change checks and remembering through ProgramTestowy. ProgramTestowy supplies a
// file directory, a log and a record of the message boxes shown. The file has a fixed size:
// 40-byte entries from offset 0 (room for 65,000), a 32-bit entry count at offset 2,600,000, and
// 2,600,008 bytes in all. Tests either build files by hand with UstawWpis or read written files
// back at those offsets. Entries are 1-based and kept in key order. A failed read empties the
// register and reports through a box, and a write first sets an unreadable old file aside under a
// new name.
constexpr qsizetype Rozmiar = 2'600'008;
constexpr qsizetype Wpis = 40;
constexpr qsizetype OffsetLiczby = 2'600'000;

// The exact text of the error box shown once the register is full, compared verbatim, including
// its CR LF line breaks.
const QString TekstPelny = QStringLiteral(
    "(17) Rejestr towarów zmienionych został zapełniony.\r\nDalsze zapamiętywanie towarów wydrukowanych jest "
    "niemożliwe.\r\nWykonaj kompaktowanie rejestru (Menu: Narzędzia -> Serwis -> Kompaktowanie rejestru wydruków), "
    "aby pozbyć się zbędnych zapisów.");

// The warning shown when few free records remain, with the free count filled in; 65,000 capacity
// minus 64,001 entries gives 999.
QString TekstPrawiePelny(int wolne)
{
    return QStringLiteral("Baza rejestru jest bliska przepełnienia. Pozostało już tylko %1 wolnych rekordów.\r\n"
                          "Wykonaj kompaktowanie rejestru (Menu: Narzędzia -> Serwis -> Kompaktowanie rejestru "
                          "wydruków), aby pozbyć się zbędnych zapisów.")
        .arg(wolne);
}

// Entry i (1-based) of a hand-made file.
void UstawWpis(QByteArray& b, int i, const QByteArray& klucz, double cena, quint16 numer = 0, bool uzyty = false)
{
    // i is 1-based, so entry 1 starts at byte 0 and entry 3 at byte 80.
    const qsizetype o = (i - 1) * Wpis;
    // Within a 40-byte entry: key text at offset 0, price as a double at 24, a little-endian
    // 16-bit number at 32 and the used flag byte at 34.
    UstawTekstW(b, o, klucz);
    UstawDoubleW(b, o + 24, cena);
    qToLittleEndian(numer, b.data() + o + 32);
    b[o + 34] = uzyty ? 1 : 0;
}

// Five-digit zero padding keeps byte order equal to numeric order, so keys K00001 up to K65000
// arrive already sorted.
QString Klucz(int i)
{
    return QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0'));
}

// A register filled with `ile` keys K00001.. in order, each at price 1.
std::unique_ptr<TBazaRejestru> Wypelniony(int ile)
{
    auto r = std::make_unique<TBazaRejestru>();
    for (int i = 1; i <= ile; ++i)
        r->DodajDoRejestru(Klucz(i), 1.0);
    return r;
}

// Each price slot gets its own value, 1.11, 2.22 or 3.33, so the remembered price shows which of
// Cena1 to Cena3 IdCenyWer picked; the layout defaults to 1.
tPLU Produkt(const QString& kod, const QString& kodPaskowy, quint16 ilosc, std::int8_t kroj = 1)
{
    tPLU p;
    p.Kod = kod;
    p.KodPaskowy = kodPaskowy;
    p.IloscDoDruku = ilosc;
    p.Kroj = kroj;
    p.Cena1 = 1.11;
    p.Cena2 = 2.22;
    p.Cena3 = 3.33;
    return p;
}

} // namespace

// Each slot sets up its own register or ProgramTestowy, so no state carries between slots.
class TestRejestr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zapisanePolaWOffsetach();
    void plikRecznyWczytany();
    void nieczytelnyPlik_data();
    void nieczytelnyPlik();
    void ostrzezeniePrzyStarcie_data();
    void ostrzezeniePrzyStarcie();
    void sprawdzZmiane_data();
    void sprawdzZmiane();
    void kluczCietyDo20();
    void pelnyRejestrNieRosnie();
    void zapamWydrEx_data();
    void zapamWydrEx();
    void zapelnienieWTrakcieZapamietywania();
    void nieczytelnyPlikOdlozonyPrzedZapisem();
};

// Adds five keys out of order and checks that the written file holds them sorted by bytes. Each
// key must have its price at offset 24, the count 5 must sit at the count offset, and zeros must
// follow the last entry.
void TestRejestr::zapisanePolaWOffsetach()
{
    ProgramTestowy t;
    TBazaRejestru& r = t.program->BazaRejestru;
    r.DodajDoRejestru(QStringLiteral("5900001"), 12.5);
    r.DodajDoRejestru(QStringLiteral("Żółw"), 0.01);
    r.DodajDoRejestru(QStringLiteral("abc"), 3.0);
    r.DodajDoRejestru(QStringLiteral("100"), 4.1);
    r.DodajDoRejestru(QStringLiteral("ABC"), 7.0);
    // The in-memory register is already sorted as keys are added, so index 3 is ABC, and its
    // number appears in the third file entry at byte 112.
    r[3].NumerSprawdzarki = 513;
    QVERIFY(ZapiszRejestrPlu(t.srodowisko(), r));
    // A successful write logs ZapiszRejestrPlu-OK and nothing else.
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapiszRejestrPlu-OK")});

    const QByteArray b = t.Czytaj(QStringLiteral("Rejestr.plu"));
    QCOMPARE(b.size(), Rozmiar);
    QCOMPARE(Int32W(b, OffsetLiczby), 5);
    // The keys are listed in sorted order; the Polish-letter key is checked in its stored form,
    // one byte per letter.
    const QList<QByteArray> klucze{"100", "5900001", "ABC", "abc", "\xaf\xf3\xb3w"};
    const QList<double> ceny{4.1, 12.5, 7.0, 3.0, 0.01};
    for (int i = 0; i < klucze.size(); ++i) {
        QCOMPARE(TekstW(b, i * Wpis), klucze[i]);
        QCOMPARE(DoubleW(b, i * Wpis + 24), ceny[i]);
    }
    QCOMPARE(Uint16W(b, 2 * Wpis + 32), quint16(513));
    QCOMPARE(b.mid(1 + 3, 17 + 3), QByteArray(20, '\0')); // after "100" and the padding: zeros
    // The sixth entry slot, past the count, is all zeros.
    QCOMPARE(b.mid(5 * Wpis, Wpis), QByteArray(Wpis, '\0'));
}

// Reads a hand-made file in which entries 1 and 2 have the used flag set, which reading clears.
// Entry 3 has a length byte of 30 for its 20-byte key field, with XYZ in the bytes after the
// field, and its key is clipped to its 20 Z characters and stays searchable.
void TestRejestr::plikRecznyWczytany()
{
    ProgramTestowy t;
    QByteArray b(Rozmiar, '\0');
    UstawWpis(b, 1, "0001", 1.5, 7, true);
    UstawWpis(b, 2, "5900012345678", 10.99, 0, true);
    // A damaged length byte (30 for a 20-byte field) with the rest of the key after it.
    UstawWpis(b, 3, "ZZZZZZZZZZZZZZZZZZZZ", 2.0);
    b[2 * Wpis] = char(30);
    b.replace(2 * Wpis + 21, 3, "XYZ");
    // The count at offset 2,600,000 says there are three entries.
    UstawInt32W(b, OffsetLiczby, 3);
    t.Zapisz(QStringLiteral("Rejestr.plu"), b);

    TBazaRejestru& r = t.program->BazaRejestru;
    QVERIFY(CzytajRejestr(t.srodowisko(), r));
    // A good read shows no box and logs CzytajRejestr only.
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("CzytajRejestr")});
    QCOMPARE(r.LiczbaPozycji, 3);
    QCOMPARE(r.SzukajWRejestrze(QStringLiteral("0001")), 1);
    QCOMPARE(r[1].Cena, 1.5);
    QCOMPARE(r[1].NumerSprawdzarki, quint16(7));
    QVERIFY(!r[1].Uzyty); // cleared after reading
    QVERIFY(!r[2].Uzyty);
    QCOMPARE(r.SzukajWRejestrze(QStringLiteral("5900012345678")), 2);
    QCOMPARE(r[3].Klucz.Bajty(), QByteArray(20, 'Z'));
    QCOMPARE(r.SzukajWRejestrze(QString(20, u'Z')), 3);
    // A key that differs only in its last digit is not found, so the search compares whole keys.
    QCOMPARE(r.SzukajWRejestrze(QStringLiteral("5900012345679")), -1);
}

// A missing file and a short one report different message numbers and error texts. A file just one
// byte short already fails the same way as an empty one.
void TestRejestr::nieczytelnyPlik_data()
{
    QTest::addColumn<int>("rozmiar"); // -1: no file
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("blad");
    QTest::newRow("missing") << -1 << 11 << QStringLiteral("2-Nie znaleziono pliku");
    QTest::newRow("one byte short") << int(Rozmiar - 1) << 12 << QStringLiteral("100-Błąd odczytu z dysku");
    QTest::newRow("empty") << 0 << 12 << QStringLiteral("100-Błąd odczytu z dysku");
}

// A key is put in memory before the failed read to show that failure empties the register: count
// 0, and entry 1 with an empty key and a zero price.
void TestRejestr::nieczytelnyPlik()
{
    QFETCH(int, rozmiar);
    QFETCH(int, numer);
    QFETCH(QString, blad);
    ProgramTestowy t;
    if (rozmiar >= 0) {
        QByteArray b(Rozmiar, '\0');
        UstawWpis(b, 1, "Z PLIKU", 1.0);
        UstawInt32W(b, OffsetLiczby, 1);
        t.Zapisz(QStringLiteral("Rejestr.plu"), b.left(rozmiar));
    }
    TBazaRejestru& r = t.program->BazaRejestru;
    r.DodajDoRejestru(QStringLiteral("W PAMIĘCI"), 2.0);
    QVERIFY(!CzytajRejestr(t.srodowisko(), r));
    QCOMPARE(r.LiczbaPozycji, 0);
    QVERIFY(r[1].Klucz.Bajty().isEmpty());
    QCOMPARE(r[1].Cena, 0.0);
    // The box text gives the message number, the full file path and the error text.
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n%3")
                             .arg(numer)
                             .arg(t.Sciezka(QStringLiteral("Rejestr.plu")), blad)});
}

// The count read from the file is clamped to 0 through 65,000. The warning appears only above
// 64,000 entries and shows capacity minus that count, so 70000 reads as full with 0 free and -3
// reads as empty.
void TestRejestr::ostrzezeniePrzyStarcie_data()
{
    QTest::addColumn<int>("liczba");    // LiczbaPozycji in the file
    QTest::addColumn<int>("wczytana");  // LiczbaPozycji after reading
    QTest::addColumn<int>("wolne");     // the number in the box; -1: no box
    QTest::newRow("empty") << 0 << 0 << -1;
    QTest::newRow("64000: no warning") << 64000 << 64000 << -1;
    QTest::newRow("64001: 999 free") << 64001 << 64001 << 999;
    QTest::newRow("full") << 65000 << 65000 << 0;
    QTest::newRow("damaged count past capacity") << 70000 << 65000 << 0;
    QTest::newRow("damaged negative count") << -3 << 0 << -1;
}

void TestRejestr::ostrzezeniePrzyStarcie()
{
    QFETCH(int, liczba);
    QFETCH(int, wczytana);
    QFETCH(int, wolne);
    ProgramTestowy t;
    // Only the count is set; every entry stays zeroed.
    QByteArray b(Rozmiar, '\0');
    UstawInt32W(b, OffsetLiczby, liczba);
    t.Zapisz(QStringLiteral("Rejestr.plu"), b);
    QVERIFY(CzytajRejestr(t.srodowisko(), t.program->BazaRejestru));
    QCOMPARE(t.program->BazaRejestru.LiczbaPozycji, wczytana);
    if (wolne < 0) {
        QVERIFY(t.komunikaty.pokazane.isEmpty());
        return;
    }
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstPrawiePelny(wolne)});
    // The warning uses the information icon, a fixed title and no owner window.
    const Komunikat& k = t.komunikaty.pokazane.first();
    QCOMPARE(k.ikona, Ikona::Informacja);
    QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
    QVERIFY(k.wlasciciel.isNull());
}

// SprawdzZmiane reports whether a product's price differs from the remembered one or is not
// remembered at all, keying by code or by barcode as IdZaznaczenia selects. With zapisz set it
// also stores the new price or adds the key.
void TestRejestr::sprawdzZmiane_data()
{
    QTest::addColumn<QString>("zapamietany"); // the one key in the register, empty for none
    QTest::addColumn<int>("idZaznaczenia");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("kodPaskowy");
    QTest::addColumn<bool>("zapisz");
    QTest::addColumn<double>("cena");
    QTest::addColumn<bool>("zmieniony");
    QTest::addColumn<int>("liczba");       // LiczbaPozycji afterwards
    QTest::addColumn<double>("cenaPotem"); // price of the product's entry afterwards; -1: no entry

    const QString kod = QStringLiteral("1234");
    const QString pasek = QStringLiteral("5901234123457");
    // An unknown key counts as changed, and it is added only when remembering is asked for.
    QTest::newRow("empty register, only asked") << QString() << 1 << kod << pasek << false << 4.1 << true << 0 << -1.0;
    QTest::newRow("empty register, remembered") << QString() << 1 << kod << pasek << true << 4.1 << true << 1 << 4.1;
    QTest::newRow("same price") << kod << 1 << kod << pasek << false << 4.1 << false << 1 << 4.1;
    // Prices compare exactly: a difference of 1e-10 already counts as a change, and without zapisz
    // the stored 4.1 stays.
    QTest::newRow("4.1 vs 4.1000000001") << kod << 1 << kod << pasek << false << 4.1000000001 << true << 1 << 4.1;
    QTest::newRow("new price remembered") << kod << 1 << kod << pasek << true << 5.0 << true << 1 << 5.0;
    QTest::newRow("by barcode") << pasek << 2 << kod << pasek << false << 4.1 << false << 1 << 4.1;
    // With IdZaznaczenia 2 the barcode is the key, so a register holding the code does not match.
    QTest::newRow("codes stored, barcodes asked") << kod << 2 << kod << pasek << false << 4.1 << true << 1 << -1.0;
    QTest::newRow("other case is another key") << QStringLiteral("abc") << 1 << QStringLiteral("ABC") << pasek << false
                                               << 4.1 << true << 1 << -1.0;
    // An IdZaznaczenia of 7, outside 1 and 2, falls back to keying by code.
    QTest::newRow("damaged option keys by code") << kod << 7 << kod << pasek << false << 4.1 << false << 1 << 4.1;
    // Keys are cut to 20 characters, so a 23-character code matches the stored first 20.
    QTest::newRow("long key found by its first 20") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << 1
                                                    << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW") << pasek << false
                                                    << 4.1 << false << 1 << 4.1;
}

void TestRejestr::sprawdzZmiane()
{
    QFETCH(QString, zapamietany);
    QFETCH(int, idZaznaczenia);
    QFETCH(QString, kod);
    QFETCH(QString, kodPaskowy);
    QFETCH(bool, zapisz);
    QFETCH(double, cena);
    QFETCH(bool, zmieniony);
    QFETCH(int, liczba);
    QFETCH(double, cenaPotem);
    auto r = std::make_unique<TBazaRejestru>();
    if (!zapamietany.isEmpty())
        r->DodajDoRejestru(zapamietany, 4.1);
    TOpcje opcje;
    opcje.IdZaznaczenia = idZaznaczenia;
    const RodzajKlucza rodzaj = RodzajKluczaZOpcji(opcje);

    QCOMPARE(r->SprawdzZmiane(rodzaj, kod, kodPaskowy, zapisz, cena), zmieniony);
    QCOMPARE(r->LiczbaPozycji, liczba);
    // Looks the product up by the field the option selects; 7 searches by code, like 1.
    const int i = r->SzukajWRejestrze(idZaznaczenia == 2 ? kodPaskowy : kod);
    if (cenaPotem < 0) {
        QCOMPARE(i, -1);
        // When nothing was stored, entry 1 is either empty or holds the other key, and in neither
        // case is it marked used.
        QVERIFY(!(*r)[1].Uzyty);
        return;
    }
    QVERIFY(i >= 1);
    QCOMPARE((*r)[i].Cena, cenaPotem);
    QVERIFY((*r)[i].Uzyty || zapamietany.isEmpty()); // met in the database this run
}

// Two codes that share their first 20 characters become one key: the first call adds it and
// reports a change, and the second finds it at the same price and reports none.
void TestRejestr::kluczCietyDo20()
{
    ProgramTestowy t;
    TBazaRejestru& r = t.program->BazaRejestru;
    QVERIFY(r.SprawdzZmiane(RodzajKlucza::Kod, QStringLiteral("PRODUKT-O-DLUGIM-KODZIE-1"), QString(), true, 2.5));
    QVERIFY(!r.SprawdzZmiane(RodzajKlucza::Kod, QStringLiteral("PRODUKT-O-DLUGIM-KODZIE-2"), QString(), true, 2.5));
    QCOMPARE(r.LiczbaPozycji, 1);
    QVERIFY(ZapiszRejestrPlu(t.srodowisko(), r));
    const QByteArray b = t.Czytaj(QStringLiteral("Rejestr.plu"));
    // The file keeps only the first 20 characters, PRODUKT-O-DLUGIM-KOD.
    QCOMPARE(TekstW(b, 0), QByteArray("PRODUKT-O-DLUGIM-KOD"));
    QCOMPARE(Int32W(b, OffsetLiczby), 1);
}

// A full register still answers changed for an unknown key but does not add it, and it keeps
// answering normally for known keys.
void TestRejestr::pelnyRejestrNieRosnie()
{
    auto r = Wypelniony(TBazaRejestru::Pojemnosc);
    QVERIFY(r->Pelny());
    QVERIFY(r->SprawdzZmiane(RodzajKlucza::Kod, QStringLiteral("A-NOWY"), QString(), true, 1.0));
    QCOMPARE(r->LiczbaPozycji, 65000);
    QCOMPARE(r->SzukajWRejestrze(QStringLiteral("A-NOWY")), -1);
    // The last slot still holds K65000, so the new key was not written over it either.
    QCOMPARE((*r)[65000].Klucz.Bajty(), QByteArray("K65000"));
    QVERIFY(!r->SprawdzZmiane(RodzajKlucza::Kod, Klucz(65000), QString(), true, 1.0)); // known keys still answer
}

// filtr selects products with that layout, 0 meaning any layout. IdCenyWer picks Cena1, Cena2 or
// Cena3, and any other value remembers nothing. Only products within LiczbaPLU with a label count
// of 1 are remembered; counts 0 and 2 are skipped.
void TestRejestr::zapamWydrEx_data()
{
    QTest::addColumn<int>("filtr");
    QTest::addColumn<int>("idCenyWer");
    QTest::addColumn<QStringList>("zapamietane"); // key=price, in key order
    QTest::newRow("all layouts, price 1") << 0 << 1 << QStringList{"A=1.11", "D=1.11", "E=1.11"};
    QTest::newRow("layout 3 only") << 3 << 1 << QStringList{"D=1.11"};
    QTest::newRow("price 2") << 0 << 2 << QStringList{"A=2.22", "D=2.22", "E=2.22"};
    QTest::newRow("price 3") << 4 << 3 << QStringList{"E=3.33"};
    QTest::newRow("layout nobody has") << 9 << 1 << QStringList{};
    // A negative filter matches no layout rather than all of them.
    QTest::newRow("negative filter") << -1 << 1 << QStringList{};
    QTest::newRow("unknown price choice") << 0 << 4 << QStringList{};
}

void TestRejestr::zapamWydrEx()
{
    QFETCH(int, filtr);
    QFETCH(int, idCenyWer);
    QFETCH(QStringList, zapamietane);
    ProgramTestowy t;
    TBazaPLU& produkty = t.program->BazaPLU;
    // The products are added out of key order, and the register lists them sorted.
    produkty.Dodaj(Produkt("E", "5", 1, 4));
    produkty.Dodaj(Produkt("B", "2", 2, 3)); // two labels: not remembered
    produkty.Dodaj(Produkt("A", "1", 1));
    produkty.Dodaj(Produkt("C", "3", 0, 3));
    produkty.Dodaj(Produkt("D", "4", 1, 3));
    produkty.Dodaj(Produkt("F", "6", 1, 3));
    produkty.LiczbaPLU = 5; // F is not in the table
    t.program->Opcje.IdZaznaczenia = 1;
    t.program->Opcje.IdCenyWer = idCenyWer;

    TBazaRejestru& r = t.program->BazaRejestru;
    ZapamWydrEx(t.srodowisko(), r, produkty, t.program->Opcje, filtr);
    QStringList otrzymane;
    for (int i = 1; i <= r.LiczbaPozycji; ++i)
        otrzymane << QString::fromLatin1(r[i].Klucz.Widok()) + u'=' + QString::number(r[i].Cena);
    QCOMPARE(otrzymane, zapamietane);
    // When the register does not fill, remembering logs ZapamWydrEx-OK and shows no box.
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapamWydrEx-OK")});
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

// Starts one entry below capacity. NOWY-1 takes the last slot and fills the register, so NOWY-2 is
// dropped and the full box is shown. Even the known K00005 then keeps price 1 instead of taking
// Cena2's 2.22.
void TestRejestr::zapelnienieWTrakcieZapamietywania()
{
    ProgramTestowy t;
    TBazaRejestru& r = t.program->BazaRejestru;
    // Replaces the program's register with one holding 64,999 keys.
    r = std::move(*Wypelniony(TBazaRejestru::Pojemnosc - 1));
    TBazaPLU& produkty = t.program->BazaPLU;
    produkty.Dodaj(Produkt("NOWY-1", "", 1));
    produkty.Dodaj(Produkt("NOWY-2", "", 1));
    produkty.Dodaj(Produkt(Klucz(5), "", 1)); // known, but remembering has stopped
    t.program->Opcje.IdZaznaczenia = 1;
    t.program->Opcje.IdCenyWer = 2;

    ZapamWydrEx(t.srodowisko(), r, produkty, t.program->Opcje, 0);
    QCOMPARE(r.LiczbaPozycji, 65000);
    QVERIFY(r.SzukajWRejestrze(QStringLiteral("NOWY-1")) >= 1);
    QCOMPARE(r.SzukajWRejestrze(QStringLiteral("NOWY-2")), -1);
    QCOMPARE(r[r.SzukajWRejestrze(Klucz(5))].Cena, 1.0);
    // The full box is shown once, as an error, with no owner window.
    QCOMPARE(t.komunikaty.Teksty(), QStringList{TekstPelny});
    QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Blad);
    QVERIFY(t.komunikaty.pokazane.first().wlasciciel.isNull());
    // The log holds ZapamWydrEx without its -OK ending, and DopiszLog adds ProgramEND to that same
    // line.
    t.srodowisko().dziennik.DopiszLog(QStringLiteral("ProgramEND"));
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapamWydrEx-ProgramEND")});
}

// A read of a file of the wrong size fails. The next write keeps that file under the first free
// name, here Rejestr.plu.uszkodzony-2 because .uszkodzony is already taken, and leaves the older
// file untouched.
void TestRejestr::nieczytelnyPlikOdlozonyPrzedZapisem()
{
    ProgramTestowy t;
    QByteArray krotki(100'000, '\0');
    // Fills the short file with a repeating byte pattern so that the set-aside copy can be
    // compared byte for byte.
    for (int i = 0; i < krotki.size(); ++i)
        krotki[i] = char(i * 7);
    t.Zapisz(QStringLiteral("Rejestr.plu"), krotki);
    t.Zapisz(QStringLiteral("Rejestr.plu.uszkodzony"), "z poprzedniego razu");
    TBazaRejestru& r = t.program->BazaRejestru;
    QVERIFY(!CzytajRejestr(t.srodowisko(), r));
    r.DodajDoRejestru(QStringLiteral("NOWY"), 1.0);

    QVERIFY(ZapiszRejestrPlu(t.srodowisko(), r));
    QCOMPARE(t.Czytaj(QStringLiteral("Rejestr.plu.uszkodzony-2")), krotki);
    QCOMPARE(t.Czytaj(QStringLiteral("Rejestr.plu.uszkodzony")), QByteArray("z poprzedniego razu"));
    const QByteArray b = t.Czytaj(QStringLiteral("Rejestr.plu"));
    QCOMPARE(b.size(), Rozmiar);
    QCOMPARE(TekstW(b, 0), QByteArray("NOWY"));

    QVERIFY(ZapiszRejestrPlu(t.srodowisko(), r)); // set aside once only
    // Three files remain, the new register and the two set-aside ones, so the second write added
    // no further copy.
    QCOMPARE(QDir(t.katalog.path()).entryList({QStringLiteral("Rejestr.plu*")}, QDir::Files).size(), 3);
}

// Runs without a GUI application object; the moc include compiles the Q_OBJECT code of the class
// above.
QTEST_GUILESS_MAIN(TestRejestr)
#include "tst_rejestr.moc"
