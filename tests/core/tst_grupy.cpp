// Product groups: Grupy.cfg at its offsets, the layout a loaded product gets, a full table,
// sorting and compaction.
#include "ProgramTestowy.h"
#include "core/TBazaGrup.h"
#include "layouts/KrojeWbudowane.h"

#include <QDir>
#include <QTest>

namespace {

// Bytes per group entry in Grupy.cfg: 36000 / 36 gives 1000 entries, followed by the 4-byte group
// count at 36000, 36004 bytes in all.
constexpr qsizetype Wpis = 36;

// Box texts are compared whole, so any change in the program's wording must be mirrored here.
const QString TekstZaDuzo = QStringLiteral("Za dużo zdefiniowano grup. Wykonaj \"kompaktowanie grup\"");
const QString TekstImportu = QStringLiteral(
    "W trakcie importu odczytano zbyt wielka ilość zdefiniowanych grup, co uniemożliwi poprawne przydzielanie "
    "krojów dla grup towarowych\r\nPostaraj się ograniczyć ilość grup w bazie towarowej, a następnie spróbuj "
    "ponownie.");

// Factory layouts: 1..6 in use, 7..30 not; the default layout is 2.
TBazaKrojow Kroje()
{
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    // Set here so that new groups in these tests get layout 2.
    kroje.krojDomyslny = 2;
    return kroje;
}

// Lists entries 1..LiczbaGrup in table order; entries past the count are left out.
QStringList Nazwy(const TBazaGrup& grupy)
{
    QStringList nazwy;
    for (int i = 1; i <= grupy.LiczbaGrup; ++i)
        nazwy << grupy[i].NazwaGrupy;
    return nazwy;
}

} // namespace

class TestGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zapisanePolaWOffsetach();
    void plikRecznyWczytany();
    void nieczytelnyPlik_data();
    void nieczytelnyPlik();
    void nieudanyZapisBezKomunikatu();
    void przydzielKroj_data();
    void przydzielKroj();
    void nowaGrupaWstawionaWPorzadku();
    void pelnaTablica();
    void sortowanie();
    void kompaktowanie();
    void kompaktowanieBezProduktow();
};

void TestGrupy::zapisanePolaWOffsetach()
{
    ProgramTestowy t;
    const TBazaKrojow kroje = Kroje();
    TBazaGrup& g = t.program->BazaGrup;
    // "chemia" appears twice and makes one group whose product count reaches 2, so there are three
    // groups in all.
    for (const char* nazwa : {"warzywa", "Środki czystości i higieny osobistej", "chemia", "chemia"})
        (void)PrzydzielKroj(g, QString::fromUtf8(nazwa), kroje, t.komunikaty, nullptr);
    // Entry 1 is CHEMIA, since insertion keeps the table sorted and CHEMIA comes first in byte
    // order.
    g[1].KolorGrupy = 0x00FF8040;
    QVERIFY(ZapiszGrupy(t.srodowisko(), g));
    // A successful write logs a start line and an indented OK line.
    QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("ZapiszSchematy"), QStringLiteral("      ZapiszSchematy-OK")}));

    const QByteArray b = t.Czytaj(QStringLiteral("Grupy.cfg"));
    QCOMPARE(b.size(), 36004);
    QCOMPARE(Int32W(b, 36000), 3);
    QCOMPARE(TekstW(b, 0), QByteArray("CHEMIA"));
    // Within an entry: a length byte at 0 and 20 name bytes, the layout at 24, the product count
    // at 28 and the colour at 32. CHEMIA got the default layout 2 and two products.
    QCOMPARE(Int32W(b, 24), 2);
    QCOMPARE(Int32W(b, 28), 2);
    QCOMPARE(Int32W(b, 32), 0x00FF8040);
    // 1 + 6 skips the length byte and the six name bytes; the 14 bytes left fill the 20-byte
    // field.
    QCOMPARE(b.mid(1 + 6, 14), QByteArray(14, '\0')); // after the name: zeros
    QCOMPARE(TekstW(b, Wpis), QByteArray("WARZYWA"));
    // Cut to 20 characters, in Windows-1250, and after "W" in byte order (8C > 57).
    QCOMPARE(TekstW(b, 2 * Wpis), QByteArray("\x8cRODKI CZYSTO\x8c" "CI I H"));
    // The long name was seen only once.
    QCOMPARE(Int32W(b, 2 * Wpis + 28), 1);
    // An unused entry as WyczyscGrupy leaves it.
    QCOMPARE(b[3 * Wpis], '\0');
    // Layout -1 is checked in the first unused entry and in entry 999, the last one.
    QCOMPARE(Int32W(b, 3 * Wpis + 24), -1);
    QCOMPARE(Int32W(b, 999 * Wpis + 24), -1);
}

void TestGrupy::plikRecznyWczytany()
{
    ProgramTestowy t;
    // A hand-built file checks CzytajGrupy against bytes that ZapiszGrupy did not produce.
    QByteArray b(36004, '\0');
    UstawTekstW(b, 0, "ALKOHOLE");
    UstawInt32W(b, 24, 5);
    UstawInt32W(b, 28, 120);
    UstawInt32W(b, 32, 255);
    // A damaged length byte: 40 for a 20-byte field, and junk after the stored length.
    b[Wpis] = char(40);
    // This name is longer than 20 bytes; it reads back as its first 20 characters, although its
    // length byte says 40.
    const QByteArray dlugaNazwa("NABIA\xa3 I SERY MLECZNEXY");
    b.replace(Wpis + 1, dlugaNazwa.size(), dlugaNazwa);
    UstawInt32W(b, Wpis + 24, 0);
    UstawTekstW(b, 2 * Wpis, "\x8cWIECE"); // "ŚWIECE"
    // These bytes lie past the 6-byte name, and the length byte excludes them.
    b.replace(2 * Wpis + 8, 4, "junk");
    UstawInt32W(b, 2 * Wpis + 24, 30);
    UstawInt32W(b, 36000, 3);
    t.Zapisz(QStringLiteral("Grupy.cfg"), b);

    TBazaGrup& g = t.program->BazaGrup;
    QVERIFY(CzytajGrupy(t.srodowisko(), g));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    // A good read logs a single line and shows no box.
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("CzytajKroje")});
    QCOMPARE(g.LiczbaGrup, 3);
    QCOMPARE(g[1].NazwaGrupy, QStringLiteral("ALKOHOLE"));
    QCOMPARE(g[1].KrojGrupy, 5);
    QCOMPARE(g[1].LiczbaPLUGrupy, 120);
    QCOMPARE(g[1].KolorGrupy, 255);
    QCOMPARE(g[2].NazwaGrupy, QStringLiteral("NABIAŁ I SERY MLECZN"));
    QCOMPARE(g[3].NazwaGrupy, QStringLiteral("ŚWIECE"));
    // SzukajGrupy finds the upper-case name read from the file.
    QCOMPARE(g.SzukajGrupy(QStringLiteral("ŚWIECE")), 3);
}

void TestGrupy::nieczytelnyPlik_data()
{
    QTest::addColumn<int>("rozmiar"); // -1: no file
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("blad");
    QTest::newRow("missing") << -1 << 9 << QStringLiteral("2-Nie znaleziono pliku");
    QTest::newRow("one byte short") << 36003 << 10 << QStringLiteral("100-Błąd odczytu z dysku");
    QTest::newRow("empty") << 0 << 10 << QStringLiteral("100-Błąd odczytu z dysku");
}

void TestGrupy::nieczytelnyPlik()
{
    QFETCH(int, rozmiar);
    QFETCH(int, numer);
    QFETCH(QString, blad);
    ProgramTestowy t;
    if (rozmiar >= 0) {
        QByteArray b(36004, '\0');
        UstawTekstW(b, 0, "STARA");
        UstawInt32W(b, 36000, 1);
        // left(rozmiar) cuts the file: 36003 is one byte short, 0 leaves it empty.
        t.Zapisz(QStringLiteral("Grupy.cfg"), b.left(rozmiar));
    }
    TBazaGrup& g = t.program->BazaGrup;
    // A group already in memory shows that a failed read clears the table instead of keeping it.
    g.LiczbaGrup = 1;
    g[1].NazwaGrupy = QStringLiteral("W PAMIĘCI");
    QVERIFY(!CzytajGrupy(t.srodowisko(), g));
    // After a failure, the count is 0 and each entry looks like an unused one in the file: empty
    // name, layout -1.
    QCOMPARE(g.LiczbaGrup, 0);
    QVERIFY(g[1].NazwaGrupy.isEmpty());
    QCOMPARE(g[1].KrojGrupy, -1);
    // The text carries the error number, the file path and the error code, with CRLF line breaks.
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n%3")
                             .arg(numer)
                             .arg(t.Sciezka(QStringLiteral("Grupy.cfg")), blad)});
    QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Blad);
}

void TestGrupy::nieudanyZapisBezKomunikatu()
{
    ProgramTestowy t;
    // A directory named Grupy.cfg makes the write fail.
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("Grupy.cfg")));
    QVERIFY(!ZapiszGrupy(t.srodowisko(), t.program->BazaGrup));
    // Only the start line is logged, with no OK line, and no box is shown; the directory stays in
    // place.
    QCOMPARE(t.Dziennik(), QStringList{QStringLiteral("ZapiszSchematy")});
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    QVERIFY(QFileInfo(t.Sciezka(QStringLiteral("Grupy.cfg"))).isDir());
}

void TestGrupy::przydzielKroj_data()
{
    // The layout is stored in "NABIAŁ" before PrzydzielKroj runs; that group's product count
    // starts at 7.
    QTest::addColumn<int>("krojGrupy"); // of the stored group "NABIAŁ"
    QTest::addColumn<QString>("nazwa");  // as the product carries it
    QTest::addColumn<int>("kroj");
    QTest::addColumn<int>("liczbaGrup");
    // The group's layout is returned only when it is one of the factory layouts in use, 1..6; 20,
    // 0, -1 and 31 all give 0. A new group gets the default, 2.
    QTest::newRow("known group, layout in use") << 5 << QStringLiteral("NABIAŁ") << 5 << 1;
    QTest::newRow("lower case Polish finds upper case") << 5 << QStringLiteral("nabiał") << 5 << 1;
    QTest::newRow("known group, unused layout") << 20 << QStringLiteral("NABIAŁ") << 0 << 1;
    QTest::newRow("known group, not printed") << 0 << QStringLiteral("NABIAŁ") << 0 << 1;
    QTest::newRow("known group, layout unset") << -1 << QStringLiteral("NABIAŁ") << 0 << 1;
    QTest::newRow("known group, number past 30") << 31 << QStringLiteral("NABIAŁ") << 0 << 1;
    QTest::newRow("new group gets the default") << 5 << QStringLiteral("pieczywo") << 2 << 2;
}

void TestGrupy::przydzielKroj()
{
    QFETCH(int, krojGrupy);
    QFETCH(QString, nazwa);
    QFETCH(int, kroj);
    QFETCH(int, liczbaGrup);
    KomunikatySkryptowe komunikaty;
    TBazaGrup g;
    g.LiczbaGrup = 1;
    g[1] = {QStringLiteral("NABIAŁ"), krojGrupy, 7, 0};
    QCOMPARE(PrzydzielKroj(g, nazwa, Kroje(), komunikaty, nullptr), kroj);
    QCOMPARE(g.LiczbaGrup, liczbaGrup);
    // KluczGrupy builds the upper-cased key that the stored names use, so the search also works
    // for "nabiał".
    const int i = g.SzukajGrupy(TBazaGrup::KluczGrupy(nazwa));
    QVERIFY(i >= 1);
    // A known group's count goes from 7 to 8; a new group starts at 1.
    QCOMPARE(g[i].LiczbaPLUGrupy, liczbaGrup == 1 ? 8 : 1);
    QVERIFY(komunikaty.pokazane.isEmpty());
}

void TestGrupy::nowaGrupaWstawionaWPorzadku()
{
    KomunikatySkryptowe komunikaty;
    const TBazaKrojow kroje = Kroje();
    TBazaGrup g;
    const QString dluga = QStringLiteral("Artykuły spożywcze sypkie");
    for (const QString& nazwa : {QStringLiteral("Zabawki"), QStringLiteral("świece"), QStringLiteral("Łopaty"),
                                 dluga, QStringLiteral("artykuły SPOŻYWCZE suche")})
        (void)PrzydzielKroj(g, nazwa, kroje, komunikaty, nullptr);
    // The two long names agree in their first 20 characters: one group. Byte order: Ś 8C, Ł A3.
    QCOMPARE(Nazwy(g), QStringList({QStringLiteral("ARTYKUŁY SPOŻYWCZE S"), QStringLiteral("ZABAWKI"),
                                    QStringLiteral("ŚWIECE"), QStringLiteral("ŁOPATY")}));
    QCOMPARE(g[g.SzukajGrupy(TBazaGrup::KluczGrupy(dluga))].LiczbaPLUGrupy, 2);
}

void TestGrupy::pelnaTablica()
{
    KomunikatySkryptowe komunikaty;
    const TBazaKrojow kroje = Kroje();
    TBazaGrup g;
    // Every place is filled with G0001 and onwards; the check on 1000 below shows that Pojemnosc
    // is 1000.
    for (int i = 1; i <= TBazaGrup::Pojemnosc; ++i)
        g[i] = {QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0')), 3, 1, 0};
    g.LiczbaGrup = TBazaGrup::Pojemnosc;
    QObject oknoGrup;

    // A known name, matched without regard to case, is still served from a full table.
    QCOMPARE(PrzydzielKroj(g, QStringLiteral("g0500"), kroje, komunikaty, &oknoGrup), 3); // known: no box
    QVERIFY(komunikaty.pokazane.isEmpty());
    // Each new name is refused with -1, and nothing is added.
    for (int n = 0; n < 5; ++n)
        QCOMPARE(PrzydzielKroj(g, QStringLiteral("NOWA %1").arg(n), kroje, komunikaty, &oknoGrup), -1);

    // The first refusal shows two boxes, the error and then an information box about import; each
    // later refusal shows only the error. Five refusals give six boxes.
    QCOMPARE(komunikaty.Teksty(), QStringList({TekstZaDuzo, TekstImportu, TekstZaDuzo, TekstZaDuzo, TekstZaDuzo,
                                               TekstZaDuzo}));
    QCOMPARE(komunikaty.pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(komunikaty.pokazane[1].ikona, Ikona::Informacja);
    for (const Komunikat& k : komunikaty.pokazane) {
        // Every box is owned by the window passed to PrzydzielKroj, and each carries the same
        // title.
        QCOMPARE(k.wlasciciel.data(), &oknoGrup);
        QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
    }
    QCOMPARE(g.LiczbaGrup, 1000);
    QCOMPARE(g.SzukajGrupy(QStringLiteral("NOWA 0")), -1);
}

void TestGrupy::sortowanie()
{
    TBazaGrup g;
    const QStringList nazwy{"ŻYWNOŚĆ", "ŚWIECE", "ZABAWKI", "ŁOPATY", "AGD", "ĄB"};
    const QList<int> ilosci{5, 40, 1, 40, 300, 0};
    for (int i = 0; i < nazwy.size(); ++i)
        g[i + 1] = {nazwy[i], i + 1, ilosci[i], 0};
    g.LiczbaGrup = int(nazwy.size());

    // Sorting follows the names' Windows-1250 bytes, not Polish alphabetical order.
    g.SortujGrupyNazwa();
    // Byte order of Windows-1250: Ś 8C, Ł A3, Ą A5, Ż AF.
    QCOMPARE(Nazwy(g), QStringList({"AGD", "ZABAWKI", "ŚWIECE", "ŁOPATY", "ĄB", "ŻYWNOŚĆ"}));
    // ŚWIECE was entry 2, with layout 2.
    QCOMPARE(g[3].KrojGrupy, 2); // the whole entry moved with its name
    for (const QString& nazwa : nazwy)
        QCOMPARE(g[g.SzukajGrupy(nazwa)].NazwaGrupy, nazwa);
    // The name is compared as given, against stored upper-case names, so a lower-case key misses.
    QCOMPARE(g.SzukajGrupy(QStringLiteral("świece")), -1); // the key comes upper-cased

    // Sorts by product count, highest first.
    g.SortujGrupyIlosc();
    QList<int> otrzymane;
    for (int i = 1; i <= g.LiczbaGrup; ++i)
        otrzymane << g[i].LiczbaPLUGrupy;
    QCOMPARE(otrzymane, QList<int>({300, 40, 40, 5, 1, 0}));
    QCOMPARE(g[1].NazwaGrupy, QStringLiteral("AGD"));
}

void TestGrupy::kompaktowanie()
{
    TBazaGrup g;
    g[1] = {QStringLiteral("A"), 3, 0, 0};
    g[2] = {QStringLiteral("B"), 4, 12, 0};
    g[3] = {QStringLiteral("C"), 5, 0, 0};
    g[4] = {QStringLiteral("D"), 6, 2, 0};
    g[5] = {QStringLiteral("STARA"), 1, 9, 0}; // past the count: its loads are forgotten
    g.LiczbaGrup = 4;

    // Groups with no products (A and C) are dropped, B and D move to the front, and the freed
    // entries are emptied with layout 0.
    g.KompaktujGrupy();
    // The expected count covers entry 5, which keeps its name while its product count goes to 0.
    QCOMPARE(g.LiczbaGrup, 5);
    QCOMPARE(g[1].NazwaGrupy, QStringLiteral("B"));
    QCOMPARE(g[2].NazwaGrupy, QStringLiteral("D"));
    QVERIFY(g[3].NazwaGrupy.isEmpty());
    QCOMPARE(g[3].KrojGrupy, 0);
    QVERIFY(g[4].NazwaGrupy.isEmpty());
    QCOMPARE(g[5].NazwaGrupy, QStringLiteral("STARA"));
    QCOMPARE(g[5].LiczbaPLUGrupy, 0);
    // Sorting comes before SzukajGrupy; D keeps layout 6 through the move.
    g.SortujGrupyNazwa();
    QCOMPARE(g[g.SzukajGrupy(QStringLiteral("D"))].KrojGrupy, 6);
}

void TestGrupy::kompaktowanieBezProduktow()
{
    TBazaGrup g;
    for (int i = 1; i <= 7; ++i)
        g[i] = {QStringLiteral("G%1").arg(i), i, 0, 0};
    g.LiczbaGrup = 7;
    g.KompaktujGrupy();
    // Every entry is emptied, yet the count stays 7.
    QCOMPARE(g.LiczbaGrup, 7);
    for (int i = 1; i <= 7; ++i) {
        QVERIFY(g[i].NazwaGrupy.isEmpty());
        QCOMPARE(g[i].KrojGrupy, 0);
    }
}

QTEST_GUILESS_MAIN(TestGrupy)
#include "tst_grupy.moc"
