// Loading products from real shop databases, SQLite and a private PostgreSQL server through
// unixODBC and psqlODBC: every field of a loaded product, the changed and new products against
// the register, the 30000 limit, delivery documents, hostile search texts, code lookups, and a
// server that stops in the middle of a load; the Subiekt GT preset's templates on stand-ins of
// the tables they read.
#include "PostepTestowy.h"
#include "SerweryTestowe.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/WzorceWspolpracy.h"
#include "shopdb/ZapytanieDokumentow.h"
#include "shopdb/ZapytanieTowarow.h"

#include <QDir>
#include <QTest>

#include <map>
#include <memory>

// Loads products from SQLite and PostgreSQL shops. Each test makes a SklepTestowy through Sklep,
// or through the SKLEP macro, which also fetches the row's server. It inserts rows, takes the
// import stores from Import and calls the loading functions, then checks BazaPLU, BazaRejestru,
// the browser list in Towary, the progress log and the boxes shown. Most data functions add one
// row per server through DlaSerwerow; subiektGt and serwerZatrzymanyWTrakcieWczytywania use
// PostgreSQL only. pg_ is started once in initTestCase and passed to every shop; only the
// stopped-server test stops it, and it starts the server again before its last load.
class TestSklepTowary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // The argument-less DlaSerwerow gives these tests one row per server, with the serwer column
    // that SKLEP fetches.
    void poleTowaru_data() { DlaSerwerow(); }
    void poleTowaru();
    void zmienioneINowe_data() { DlaSerwerow(); }
    void zmienioneINowe();
    void limitTabeli_data() { DlaSerwerow(); }
    void limitTabeli();
    void dokumenty_data() { DlaSerwerow(); }
    void dokumenty();
    void wrogieTeksty_data();
    void wrogieTeksty();
    void znajdzKod_data() { DlaSerwerow(); }
    void znajdzKod();
    void kodNieJestWzorcem_data();
    void kodNieJestWzorcem();
    void subiektGt_data();
    void subiektGt();
    void serwerZatrzymanyWTrakcieWczytywania();

private:
    // A shop on the row's server; the test fails at once when it cannot be made.
    std::unique_ptr<SklepTestowy> Sklep(RodzajSerwera rodzaj);

    // The PostgreSQL server passed to every shop; in this class only
    // serwerZatrzymanyWTrakcieWczytywania stops and restarts it.
    PostgresTestowy pg_;
};

std::unique_ptr<SklepTestowy> TestSklepTowary::Sklep(RodzajSerwera rodzaj)
{
    auto sklep = std::make_unique<SklepTestowy>(rodzaj, &pg_);
    // Default options are set before returning, so every test starts from the same option values.
    UstawOpcjeDomyslne(sklep->program().Opcje);
    return sklep;
}

// Usable only in a test whose data has a serwer column. nazwaWsk owns the shop and keeps it alive
// to the end of the function. On failure QVERIFY2 returns from the test before the reference is
// bound to a shop that is not ready.
#define SKLEP(nazwa)                                                                                                   \
    QFETCH(RodzajSerwera, serwer);                                                                                     \
    auto nazwa##Wsk = Sklep(serwer);                                                                                   \
    QVERIFY2(nazwa##Wsk->Gotowy(), qPrintable(nazwa##Wsk->Blad()));                                                    \
    SklepTestowy& nazwa = *nazwa##Wsk

void TestSklepTowary::initTestCase()
{
    QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
}

void TestSklepTowary::poleTowaru()
{
    SKLEP(s);
    // 8 characters of prefix plus 130 of ż make 138, more than the 120 a loaded name keeps.
    const QString dluga = QStringLiteral("Towar F ") + QString(130, u'ż');
    QVERIFY2(s.Wstaw({
                 {.kod = "A1", .nazwa = "Towar A żółć", .ean = "5901234123457", .grupa = "nabiał", .cena1 = 0.125,
                  .cena2 = 0.375, .cena3 = 2.675, .gramatura = 0.5, .jm = "szt.", .jmCalosci = "kg", .stan = 12.5,
                  .opis1 = "Opis pierwszy", .opis2 = "Opis drugi"},
                 {.kod = "B1", .nazwa = "Towar B", .ean = "2800273000432", .grupa = "Nabiał", .cena1 = 10.0,
                  .gramatura = 0.5},
                 {.kod = "C1", .nazwa = "Towar C", .ean = "5900000000003", .cena1 = 3.0, .gramatura = 0},
                 {.kod = "D1", .nazwa = "Towar D", .ean = "280027", .grupa = "napoje"},
                 {.kod = "E1", .nazwa = "Towar E", .ean = QString()},
                 {.kod = "F1", .nazwa = dluga, .ean = "123456789012345678901234"},
             }),
             qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    s.program().Opcje.BrakJednosNormatywnej = false;
    // "%" as the search text lists every product, so all six are in the result.
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok);
    QCOMPARE(WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna, nullptr).dodane, 6);
    const TBazaPLU& p = s.program().BazaPLU;
    QCOMPARE(p.LiczbaPLU, 6);
    // Prices to the grosz, halves to the even grosz, as they arrive from either driver.
    QCOMPARE(p[1].Nazwa, QStringLiteral("Towar A żółć"));
    // Worked values: 0.125 gives 0.12, 0.375 gives 0.38 and 2.675 gives 2.68.
    QCOMPARE(p[1].Cena1, 0.12);
    QCOMPARE(p[1].Cena2, 0.38);
    QCOMPARE(p[1].Cena3, 2.68);
    // Cena4 comes from the rounded price: 0.12 / 0.5 = 0.24, where the raw 0.125 would give 0.25.
    QCOMPARE(p[1].Cena4, 0.24);
    QCOMPARE(p[1].Kod, QStringLiteral("A1"));
    QCOMPARE(p[1].KodPaskowy, QStringLiteral("5901234123457"));
    QCOMPARE(p[1].Grupa, QStringLiteral("nabiał"));
    QCOMPARE(p[1].Jednostka, QStringLiteral("szt."));
    QCOMPARE(p[1].JednostkaCala, QStringLiteral("kg"));
    QCOMPARE(p[1].StanMag, 12.5);
    QCOMPARE(p[1].Gramatura, 0.5);
    // LiczbaCenowek::Jedna gives each product one label to print.
    QCOMPARE(p[1].IloscDoDruku, quint16(1));
    QCOMPARE(p[1].Opis1, QStringLiteral("Opis pierwszy"));
    QCOMPARE(p[1].Opis2, QStringLiteral("Opis drugi"));
    QVERIFY(p[1].Napis4.isEmpty());
    QCOMPARE(p[1].NumerDodatkowy, quint16(0));
    // 10.00 at 0.5 kg is 20.00 a kilogram; the in-store barcode gives its PLU without zeros.
    QCOMPARE(p[2].Cena4, 20.0);
    QCOMPARE(p[2].KodPaskowy, QStringLiteral("27"));
    // Both groups are one group in upper case, and it got the default layout.
    QCOMPARE(p[1].Kroj, p[2].Kroj);
    // SzukajGrupy is given the upper-case name, and the group it finds holds both products,
    // "nabiał" and "Nabiał".
    QCOMPARE(s.program().BazaGrup[s.program().BazaGrup.SzukajGrupy(QStringLiteral("NABIAŁ"))].LiczbaPLUGrupy, 2);
    // A weight of zero leaves the unit price at 0 instead of dividing by it.
    QCOMPARE(p[3].Cena4, 0.0);
    QCOMPARE(p[4].KodPaskowy, QStringLiteral("280027")); // shorter than WycinajOd + WycinajIlosc
    QVERIFY(p[5].KodPaskowy.isEmpty() && p[5].Grupa.isEmpty()); // NULLs
    // The 138-character name is cut to 120.
    QCOMPARE(p[6].Nazwa.size(), 120);
    // The 24-digit barcode is cut to its first 20 digits.
    QCOMPARE(p[6].KodPaskowy, QStringLiteral("12345678901234567890"));
    // Loading fills BazaPLU but adds nothing to the register.
    QCOMPARE(s.program().BazaRejestru.LiczbaPozycji, 0);
}

void TestSklepTowary::zmienioneINowe()
{
    SKLEP(s);
    QVERIFY2(s.Wstaw({{.kod = "Z1", .nazwa = "Z1 bez zmian", .ean = "5900000000011", .cena1 = 9.99},
                      {.kod = "Z2", .nazwa = "Z2 zmieniony", .ean = "5900000000028", .cena1 = 10.49},
                      {.kod = "Z3", .nazwa = "Z3 nowy", .ean = "5900000000035", .cena1 = 3.0},
                      {.kod = "Z4", .nazwa = "Z4 pół grosza", .ean = "5900000000042", .cena1 = 0.125},
                      {.kod = "W1", .nazwa = "W1 na wagę", .ean = "2800273000432", .cena1 = 5.0}}),
             qPrintable(s.Blad()));
    TProgram& p = s.program();
    // Z1 and W1 match the shop. Z2 was registered at 9.99 against the shop's 10.49, Z4 at 0.12
    // matches 0.125 once rounded, and Z3 is absent. So Z2 as changed and Z3 as new are the two
    // loaded.
    for (const auto& [kod, cena] : {std::pair{"Z1", 9.99}, {"Z2", 9.99}, {"Z4", 0.12}, {"W1", 5.0}})
        p.BazaRejestru.DodajDoRejestru(QString::fromLatin1(kod), cena);
    MagazynyImportu m = s.Import();
    PostepTestowy postep;
    const WynikImportu wynik = CzytajTowary(m, &postep);
    QVERIFY(wynik.ok);
    QCOMPARE(wynik.dodane, 2);
    QCOMPARE(p.BazaPLU.LiczbaPLU, 2);
    QCOMPARE(p.BazaPLU[1].Kod, QStringLiteral("Z2"));
    QCOMPARE(p.BazaPLU[2].Kod, QStringLiteral("Z3"));
    // The change test only reads the register.
    QCOMPARE(p.BazaRejestru.LiczbaPozycji, 4);
    QCOMPARE(p.BazaRejestru[p.BazaRejestru.SzukajWRejestrze(QStringLiteral("Z2"))].Cena, 9.99);
    // The progress window opens on a 0..1 range with an empty label and then changes its text
    // twice.
    QCOMPARE(postep.zapis.first(), QStringLiteral("Pokaz Nawiązywanie połączenia z serwerem SQL. 0..1 "));
    QCOMPARE(postep.Wywolania(QStringLiteral("Tekst")),
             QStringList({QStringLiteral("Tekst Przygotowanie danych przez serwer SQL."),
                          QStringLiteral("Tekst Sprawdzanie i wczytywanie towarów.")}));
    QCOMPARE(postep.zapis.last(), QStringLiteral("Zamknij"));
    QVERIFY(s.t.Dziennik().contains(QStringLiteral("Start-CzytajTowary")));
    QCOMPARE(s.t.Dziennik().last(), QStringLiteral("Stop-CzytajTowary"));

    // Loading again appends the same products again.
    QCOMPARE(CzytajTowary(m).dodane, 2);
    // The second load appends its two products after the first two, at positions 3 and 4.
    QCOMPARE(p.BazaPLU.LiczbaPLU, 4);
    QCOMPARE(p.BazaPLU[3].Kod, QStringLiteral("Z2"));

    // Keyed by barcode, an in-store product printed under its cut code is not changed.
    p.Opcje.IdZaznaczenia = 2;
    // With only barcode "27" in the register, Z1 to Z4 count as new, while W1, whose cut barcode
    // is 27 at price 5.0, counts as unchanged; so four are added.
    p.BazaRejestru.WyczyscRejestr();
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("27"), 5.0);
    // The table is emptied so the four land at positions 1 to 4.
    p.BazaPLU.Wyczysc();
    QCOMPARE(CzytajTowary(m).dodane, 4);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(p.BazaPLU[i].Kod != u"W1");
    // No load here shows a box.
    QVERIFY(s.t.komunikaty.pokazane.isEmpty());
}

void TestSklepTowary::limitTabeli()
{
    SKLEP(s);
    // One product more than the 30000 the table holds.
    QVERIFY2(s.WstawWiele(30001), qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    const QString limit = TekstPelnejTabeli();
    QCOMPARE(limit, QStringLiteral("Odczytano zbyt dużą ilość towarów. Maksymalna ilość wczytanych do pamięci towarów "
                                   "wynosi: 30000.\r\nWydrukuj wczytane towary, a nastepnie wczytaj kolejną część "
                                   "towarów."));
    PostepTestowy postep;
    const WynikImportu pierwszy = CzytajTowary(m, &postep);
    // A full table still counts as a successful load, flagged by pelnaTabela.
    QVERIFY(pierwszy.ok && pierwszy.pelnaTabela);
    QCOMPARE(pierwszy.dodane, 30000);
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 30000);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{limit});
    QCOMPARE(s.t.komunikaty.pokazane.first().ikona, Ikona::Informacja);
    QVERIFY(!postep.otwarty);

    // With the table already full, a second load adds nothing and shows the same information box
    // again.
    const WynikImportu drugi = CzytajTowary(m);
    QCOMPARE(drugi.dodane, 0);
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 30000);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList({limit, limit}));
}

void TestSklepTowary::dokumenty()
{
    SKLEP(s);
    // A fixed reference day, passed to OtworzDokumenty, keeps the document filter independent of
    // the clock.
    const QDate dzis(2024, 3, 5);
    QVERIFY2(s.Wstaw({{.kod = "A", .nazwa = "A jabłka", .cena1 = 1}, {.kod = "B", .nazwa = "B banany", .cena1 = 2},
                      {.kod = "C", .nazwa = "C cytryny", .cena1 = 3}}),
             qPrintable(s.Blad()));
    QVERIFY2(s.WstawDokument(17, dzis.addDays(-3), QStringLiteral("Hurtownia Łódź"),
                             {{"A", 2.5}, {"B", 3.5}, {"C", 12}}),
             qPrintable(s.Blad()));
    QVERIFY2(s.WstawDokument(5, dzis.addDays(-40), QStringLiteral("Stary dostawca"), {{"A", 1}}), qPrintable(s.Blad()));
    // Document 230 carries a negative quantity and one beyond the range of the label count.
    QVERIFY2(s.WstawDokument(230, dzis.addDays(-30), QStringLiteral("Zwroty"), {{"B", -2}, {"C", 70000}}),
             qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    ZapytanieDokumentow dokumenty;
    // true keeps only recent documents: 230 at 30 days and 17 at 3 days pass, 5 at 40 days does
    // not.
    QVERIFY(OtworzDokumenty(m, dokumenty, true, dzis).ok);
    QList<qint64> klucze;
    for (const TDokument& d : dokumenty.Dokumenty())
        klucze.append(d.ID_DOK);
    QCOMPARE(klucze, QList<qint64>({230, 17})); // from 4 February on, oldest first
    QCOMPARE(dokumenty.Dokumenty().back().DOSTAWCA, QStringLiteral("Hurtownia Łódź"));
    QVERIFY(dokumenty.MaDate() && dokumenty.MaNumer() && dokumenty.MaWartosc());
    // false lists all three documents.
    QVERIFY(OtworzDokumenty(m, dokumenty, false, dzis).ok);
    QCOMPARE(dokumenty.Dokumenty().size(), size_t(3));

    // The rows arrive in document order 5, 17, 230, not in the order of the keys passed.
    QVERIFY(OtworzTowaryDokumentow(m, {17, 5, 230}).ok);
    QCOMPARE(WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::JakNaDokumencie, nullptr).dodane, 6);
    const TBazaPLU& p = s.program().BazaPLU;
    QStringList etykiety;
    for (int i = 1; i <= p.LiczbaPLU; ++i)
        etykiety.append(p[i].Kod + QString::number(p[i].IloscDoDruku));
    // Document 5: A 1; 17: A 2.5 -> 2, B 3.5 -> 4, C 12; 230: a return of B gives no labels and
    // a quantity too large for the count gives the most it holds.
    QCOMPARE(etykiety, QStringList({"A1", "A2", "B4", "C12", "B0", "C65535"}));

    // An empty key list fails at once and tells the operator.
    QVERIFY(!OtworzTowaryDokumentow(m, {}).ok);
    QCOMPARE(s.t.komunikaty.Teksty().last(), QStringLiteral("Nie wybrano żadnego dokumentu."));
}

void TestSklepTowary::wrogieTeksty_data()
{
    KolumnaSerwera();
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("nazwy");
    // Each text goes with the number of names the search must find when the text is taken only as
    // data. A quote or a comment mark matches only the names that begin with those very
    // characters, and "_TYP_SORTOWANIA_" finds only K5.
    const QList<QPair<QString, int>> teksty = {
        {QStringLiteral("x' OR 1=1 --"), 1},
        {QStringLiteral("'; DROP TABLE towary; --"), 1},
        {QStringLiteral("O'Brien"), 1},
        {QStringLiteral("\\' OR 1=1 --"), 0},
        {QString::fromUtf16(u"abc\0def", 7), 1},
        {QString(10000, u'a'), 0},
        {QStringLiteral("_TYP_SORTOWANIA_"), 1},
    };
    // Row names keep the first 24 characters and show a NUL as \0, so long and binary texts still
    // give readable row names.
    for (const auto& [tekst, nazwy] : teksty)
        DlaSerwerow(tekst.left(24).replace(QChar(0), QStringLiteral("\\0")),
                    [&](QTestData& w) { w << tekst << nazwy; });
}

void TestSklepTowary::wrogieTeksty()
{
    SKLEP(s);
    QFETCH(QString, tekst);
    QFETCH(int, nazwy);
    QVERIFY2(s.Wstaw({{.kod = "K1", .nazwa = "x' OR 1=1 --abc"},
                      {.kod = "K2", .nazwa = "'; DROP TABLE towary; --"},
                      {.kod = "K3", .nazwa = "O'Brien whisky"},
                      {.kod = "K4", .nazwa = "abcdef"},
                      {.kod = "K5", .nazwa = "_TYP_SORTOWANIA_ w nazwie"},
                      {.kod = "K6", .nazwa = "Zwykły towar"}}),
             qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    // The browser's search: the text followed by "%", inside the template's LIKE literal.
    const WynikZapytania lista = OtworzListeTowarow(m, WartoscSzukanaListy(tekst), Sortowanie::Nazwa);
    QVERIFY2(lista.ok, qPrintable(lista.blad));
    QCOMPARE(lista.wiersze, nazwy);
    // A code lookup compares the whole text: no code is like it.
    const WynikZapytania kod = ZnajdzKod(m, tekst);
    QVERIFY2(kod.ok, qPrintable(kod.blad));
    QCOMPARE(kod.wiersze, 0);
    // Still six products in the table: no search text changed the data.
    QCOMPARE(s.Policz(QStringLiteral("towary")), 6);
    QVERIFY(s.t.komunikaty.pokazane.isEmpty());
}

void TestSklepTowary::znajdzKod()
{
    SKLEP(s);
    QVERIFY2(s.Wstaw({{.kod = "K1", .nazwa = "Pierwszy", .ean = "5901234123457", .cena1 = 1},
                      {.kod = "K2", .nazwa = "Drugi", .ean = "5907777777774", .cena1 = 2}}),
             qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    // The barcode finds K2, which becomes the browser's current row.
    QCOMPARE(ZnajdzKod(m, QStringLiteral("5907777777774")).wiersze, 1);
    QCOMPARE(s.program().Towary.BiezacyWiersz()->KOD, QStringLiteral("K2"));
    // DodajTowar puts that current row into BazaPLU; the lookups themselves add nothing, so the
    // count stays at 1.
    QVERIFY(DodajTowar(m, *s.program().Towary.BiezacyWiersz(), KtoreTowary::Wszystkie, LiczbaCenowek::Jedna));
    QCOMPARE(ZnajdzKod(m, QStringLiteral("K1")).wiersze, 1);
    QCOMPARE(ZnajdzKod(m, QStringLiteral("K")).wiersze, 0); // exactly, without "%"
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 1);
    QCOMPARE(s.program().BazaPLU[1].Nazwa, QStringLiteral("Drugi"));
    // The lookup's SQL is one line of the log.
    const QStringList dziennik = s.t.Dziennik();
    QVERIFY(std::any_of(dziennik.begin(), dziennik.end(), [](const QString& l) {
        return l.contains(QStringLiteral("'5907777777774'")) && l.contains(QStringLiteral("ORDER BY KOD"));
    }));
}

void TestSklepTowary::kodNieJestWzorcem_data()
{
    KolumnaSerwera();
    QTest::addColumn<bool>("szablonSklepu");
    DlaSerwerow(QStringLiteral("the set's template"), [](QTestData& w) { w << false; });
    DlaSerwerow(QStringLiteral("a shop's template with LIKE"), [](QTestData& w) { w << true; });
}

// One code is looked up by equality: "T00000_" is that product, not the nine the pattern
// "T00000_" matches, while a list by code still finds every code beginning with its text. With a
// shop's template that compares with LIKE the program still takes the product of that code.
void TestSklepTowary::kodNieJestWzorcem()
{
    SKLEP(s);
    QFETCH(bool, szablonSklepu);
    QList<TowarTestowy> towary;
    // T000001 to T000009 plus T00000_. As a LIKE pattern "_" matches any single character, so
    // "T00000_" would match all ten codes.
    for (int i = 1; i <= 9; ++i)
        towary.append({.kod = QStringLiteral("T00000%1").arg(i), .nazwa = QStringLiteral("Towar %1").arg(i)});
    towary.append({.kod = QStringLiteral("T00000_"), .nazwa = QStringLiteral("Towar podkreślnik")});
    QVERIFY2(s.Wstaw(towary), qPrintable(s.Blad()));
    if (szablonSklepu)
        s.ZapiszSzablon(QStringLiteral("Tow_Kod.sql"),
                        "SELECT t.nazwa AS NAZWA_TOW, t.kod AS KOD, COALESCE(t.ean, '') AS PASKOWY, t.cena_detal AS "
                        "CENA_1, t.cena_hurt AS CENA_2, t.cena_promo AS CENA_3, t.stan AS ILOSC, '' AS GRUPA, t.jm AS "
                        "JEDNOSTKA, t.gramatura AS GRAMATURA, t.jm_calosci AS JEDNOS_CALOSCI, 0 AS ILOSC_NA_DOK, "
                        "t.opis1 AS OPIS1, t.opis2 AS OPIS2 FROM towary t WHERE t.kod LIKE '_WAR_SZUKANA_' "
                        "ORDER BY _TYP_SORTOWANIA_");
    MagazynyImportu m = s.Import();
    const WynikZapytania kod = ZnajdzKod(m, QStringLiteral("T00000_"));
    QVERIFY2(kod.ok, qPrintable(kod.blad));
    // The shop's LIKE template returns all ten, yet the current row is still the product whose
    // code equals the text.
    QCOMPARE(kod.wiersze, szablonSklepu ? 10 : 1);
    QCOMPARE(s.program().Towary.BiezacyWiersz()->NAZWA_TOW, QStringLiteral("Towar podkreślnik"));
    QCOMPARE(ZnajdzKod(m, QStringLiteral("T000003")).wiersze, 1);
    QCOMPARE(s.program().Towary.BiezacyWiersz()->NAZWA_TOW, QStringLiteral("Towar 3"));

    // Kod mode makes the list run the code template, sorted by code.
    m.zapytanie.Tryb = TrybKolumny::Kod;
    // "T0000" followed by "%" and an empty text both match all ten codes.
    QCOMPARE(OtworzListeTowarow(m, WartoscSzukanaListy(QStringLiteral("T0000")), Sortowanie::Kod).wiersze, 10);
    QCOMPARE(OtworzListeTowarow(m, WartoscSzukanaListy(QString()), Sortowanie::Kod).wiersze, 10);
    QVERIFY(s.t.komunikaty.pokazane.isEmpty());
}

void TestSklepTowary::subiektGt_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::newRow("Tow_Naz.sql") << QStringLiteral("Tow_Naz.sql");
    QTest::newRow("Tow_Kod.sql") << QStringLiteral("Tow_Kod.sql");
    QTest::newRow("Tow_Pas.sql") << QStringLiteral("Tow_Pas.sql");
    QTest::newRow("Tow_Grup.sql") << QStringLiteral("Tow_Grup.sql");
    QTest::newRow("Dok_Tow.sql") << QStringLiteral("Dok_Tow.sql");
}

// The Subiekt GT preset's product templates, run through ODBC on PostgreSQL tables that stand in
// for the Subiekt GT tables they read (the columns the templates name, ISNULL as a function): not
// Subiekt GT itself, which is not here, but its templates' logic. The unit of the whole follows
// the product's unit: per litre for liquids, per kilogram otherwise; one code is compared by
// equality.
void TestSklepTowary::subiektGt()
{
    QFETCH(QString, szablon);
    auto sklepWsk = Sklep(RodzajSerwera::PostgreSQL);
    QVERIFY2(sklepWsk->Gotowy(), qPrintable(sklepWsk->Blad()));
    SklepTestowy& s = *sklepWsk;
    // The statements drop tables left from an earlier run or row, give PostgreSQL an isnull(a, b)
    // that returns COALESCE(a, b), and create the tables and columns the preset's templates read.
    const QStringList tabele = {
        QStringLiteral("DROP TABLE IF EXISTS tw__Towar, tw_Cena, tw_Stan, sl_GrupaTw, dok_Pozycja"),
        QStringLiteral("CREATE OR REPLACE FUNCTION isnull(anycompatible, anycompatible) RETURNS anycompatible "
                       "LANGUAGE sql IMMUTABLE AS 'SELECT COALESCE($1, $2)'"),
        QStringLiteral("CREATE TABLE tw__Towar (tw_Id int, tw_Symbol varchar(20), tw_Nazwa varchar(50), "
                       "tw_PodstKodKresk varchar(20), tw_JednMiary varchar(10), tw_Masa numeric(12, 4), "
                       "tw_IdGrupa int, tw_Opis varchar(255), tw_Uwagi varchar(255), tw_Usuniety int)"),
        QStringLiteral("CREATE TABLE tw_Cena (tc_IdTowar int, tc_CenaBrutto1 numeric(12, 2), "
                       "tc_CenaBrutto2 numeric(12, 2), tc_CenaBrutto3 numeric(12, 2))"),
        QStringLiteral("CREATE TABLE tw_Stan (st_TowId int, st_Stan numeric(12, 4))"),
        QStringLiteral("CREATE TABLE sl_GrupaTw (grt_Id int, grt_Nazwa varchar(50))"),
        QStringLiteral("CREATE TABLE dok_Pozycja (ob_DokMagId int, ob_DokMagLp int, ob_TowId int, "
                       "ob_Ilosc numeric(12, 4))"),
        QStringLiteral("INSERT INTO tw__Towar VALUES (1, 'T000001', 'Woda 1,5 l', '5900000000015', 'szt.', 1.5, 1, "
                       "'', '', 0), (2, 'T00000_', 'Mleko', '5900000000022', 'l', 1.03, 1, '', '', 0), (3, 'T000003', "
                       "'Ser', '5900000000039', 'kg', 0, 1, '', '', 0), (4, 'T000004', 'Pieprz', '5900000000046', "
                       "' G ', 0, 1, '', '', 0), (5, 'T000005', 'Syrop', '5900000000053', 'ml', 0, 1, '', '', 0), "
                       "(6, 'T000006', 'Usunięty', '5900000000060', 'l', 0, 1, '', '', 1)"),
        QStringLiteral("INSERT INTO tw_Cena SELECT tw_Id, 2.5, 2, 1 FROM tw__Towar"),
        QStringLiteral("INSERT INTO sl_GrupaTw VALUES (1, 'Spożywcze')"),
        QStringLiteral("INSERT INTO dok_Pozycja SELECT 1, tw_Id, tw_Id, 1 FROM tw__Towar"),
    };
    for (const QString& sql : tabele)
        QVERIFY2(s.Zapytanie(sql), qPrintable(s.Blad()));
    const QDir zestaw(QStringLiteral(MARKOLIN_WZORCE "/SubiektGT"));
    // Each file PlikiWzorca names is read from the preset's directory and saved over the shop's
    // template of that name.
    for (const QString& plik : PlikiWzorca()) {
        QFile f(zestaw.filePath(plik));
        QVERIFY(f.open(QIODevice::ReadOnly));
        s.ZapiszSzablon(plik, f.readAll());
    }
    MagazynyImportu m = s.Import();
    const std::map<QString, TrybKolumny> tryby = {{"Tow_Naz.sql", TrybKolumny::Nazwa},
                                                  {"Tow_Kod.sql", TrybKolumny::Kod},
                                                  {"Tow_Pas.sql", TrybKolumny::Paskowy},
                                                  {"Tow_Grup.sql", TrybKolumny::Grupa}};
    WynikZapytania lista;
    if (szablon == u"Dok_Tow.sql") {
        lista = OtworzTowaryDokumentow(m, {1});
    } else {
        // tryby.at would throw for an unknown name; only the four list templates reach it.
        m.zapytanie.Tryb = tryby.at(szablon);
        lista = OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Kod);
    }
    QVERIFY2(lista.ok, qPrintable(lista.blad));
    QStringList jednostki;
    for (const WierszTowaru& w : m.zapytanie.Wiersze())
        jednostki.append(QStringLiteral("%1 %2 %3").arg(w.KOD).arg(w.GRAMATURA).arg(w.JEDNOS_CALOSCI));
    // Sorting makes the order independent of each template's ORDER BY. "_" sorts after the digits,
    // so T00000_ comes last.
    jednostki.sort();
    // From tw_Masa and tw_JednMiary: a piece uses its mass of 1.5 per kilogram, and "l" and "kg"
    // give 1 of their unit whatever the mass, so Mleko's 1.03 is dropped. " G ", with spaces and
    // in upper case, gives 0.001 kg, and "ml" gives 0.001 l.
    QStringList oczekiwane = {"T000001 1.5 kg", "T000003 1 kg", "T000004 0.001 kg", "T000005 0.001 l", "T00000_ 1 l"};
    if (szablon == u"Dok_Tow.sql") // a document lists a product its shop has deleted since
        oczekiwane.insert(4, QStringLiteral("T000006 1 l"));
    QCOMPARE(jednostki, oczekiwane);
    if (szablon == u"Tow_Kod.sql") {
        // The equality lookup finds Mleko alone, and the same template also finds a product by its
        // barcode.
        QCOMPARE(ZnajdzKod(m, QStringLiteral("T00000_")).wiersze, 1);
        QCOMPARE(m.zapytanie.BiezacyWiersz()->NAZWA_TOW, QStringLiteral("Mleko"));
        QCOMPARE(ZnajdzKod(m, QStringLiteral("5900000000039")).wiersze, 1);
        QCOMPARE(m.zapytanie.BiezacyWiersz()->NAZWA_TOW, QStringLiteral("Ser"));
    }
    QVERIFY(s.t.komunikaty.pokazane.isEmpty());
}

void TestSklepTowary::serwerZatrzymanyWTrakcieWczytywania()
{
    auto sklep = Sklep(RodzajSerwera::PostgreSQL);
    SklepTestowy& s = *sklep;
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    // 2000 products, enough for the result to arrive over several fetches.
    QVERIFY2(s.WstawWiele(2000), qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    TProgram& p = s.program();
    // What was there before: a list in the browser, three products, a register.
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("Towar 1%"), Sortowanie::Nazwa).ok);
    const int lista = p.Towary.LiczbaWierszy();
    QVERIFY(lista > 100);
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("Towar 2%"), Sortowanie::Nazwa).ok);
    // Loads the "Towar 2%" list so the table holds those rows.
    QCOMPARE(WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna, nullptr).dodane, p.Towary.LiczbaWierszy());
    // Cutting the count to 3 gives a small known table whose third entry must survive the failed
    // load.
    p.BazaPLU.LiczbaPLU = 3;
    // K5 goes into the register so its byte snapshot is not empty before the failure.
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("K5"), 1.99);
    // The list is reopened on "Towar 1%" so its row count in lista shows whether the failed load
    // replaced it.
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("Towar 1%"), Sortowanie::Nazwa).ok);
    const QByteArray rejestr = p.BazaRejestru.Bajty();
    const QString trzeci = p.BazaPLU[3].Kod;

    // The server stops once 500 rows have arrived: psqlODBC fetches 100 at a time, so the load
    // meets the end of the connection in the middle of the result.
    PostepTestowy postep;
    // Called with the number of rows fetched so far; the Dziala check stops the server only once.
    postep.naPobraniu = [this](int wiersze) {
        if (wiersze >= 500 && pg_.Dziala())
            pg_.Zatrzymaj();
    };
    const WynikImportu wynik = CzytajTowary(m, &postep);
    QVERIFY(!pg_.Dziala());
    QVERIFY(!wynik.ok);
    QVERIFY(!wynik.blad.isEmpty());
    // The load's error text is the only box shown.
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{wynik.blad});
    QCOMPARE(s.t.komunikaty.pokazane.first().ikona, Ikona::Blad);
    QVERIFY(!postep.otwarty);
    // Even the failed load writes its stop entry last.
    QCOMPARE(s.t.Dziennik().last(), QStringLiteral("Stop-CzytajTowary"));
    // Nothing half-read reached the table, the register or the browser's list.
    QCOMPARE(p.BazaPLU.LiczbaPLU, 3);
    QCOMPARE(p.BazaPLU[3].Kod, trzeci);
    QCOMPARE(p.BazaRejestru.Bajty(), rejestr);
    QCOMPARE(p.Towary.LiczbaWierszy(), lista);

    // The same import stores load again once the server is back.
    QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
    const WynikImportu ponownie = CzytajTowary(m);
    QVERIFY2(ponownie.ok, qPrintable(ponownie.blad));
    QCOMPARE(ponownie.dodane, 1999); // all but K5, remembered at its price
}

QTEST_GUILESS_MAIN(TestSklepTowary)
#include "tst_sklep_towary.moc"
