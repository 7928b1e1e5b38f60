// Loading products from real shop databases, SQLite and a private PostgreSQL server through
// unixODBC and psqlODBC: every field of a loaded product, the changed and new products against
// the register, the 30000 limit, delivery documents, hostile search texts, code lookups, and a
// server that stops in the middle of a load.
#include "PostepTestowy.h"
#include "SerweryTestowe.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/ZapytanieDokumentow.h"
#include "shopdb/ZapytanieTowarow.h"

#include <QTest>

#include <memory>

class TestSklepTowary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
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
    void serwerZatrzymanyWTrakcieWczytywania();

private:
    // A shop on the row's server; the test fails at once when it cannot be made.
    std::unique_ptr<SklepTestowy> Sklep(RodzajSerwera rodzaj);

    PostgresTestowy pg_;
};

std::unique_ptr<SklepTestowy> TestSklepTowary::Sklep(RodzajSerwera rodzaj)
{
    auto sklep = std::make_unique<SklepTestowy>(rodzaj, &pg_);
    UstawOpcjeDomyslne(sklep->program().Opcje);
    return sklep;
}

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
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok);
    QCOMPARE(WczytajWynik(m, false, false, nullptr).dodane, 6);
    const TBazaPLU& p = s.program().BazaPLU;
    QCOMPARE(p.LiczbaPLU, 6);
    // Prices to the grosz, halves to the even grosz, as they arrive from either driver.
    QCOMPARE(p[1].Nazwa, QStringLiteral("Towar A żółć"));
    QCOMPARE(p[1].Cena1, 0.12);
    QCOMPARE(p[1].Cena2, 0.38);
    QCOMPARE(p[1].Cena3, 2.68);
    QCOMPARE(p[1].Cena4, 0.24);
    QCOMPARE(p[1].Kod, QStringLiteral("A1"));
    QCOMPARE(p[1].KodPaskowy, QStringLiteral("5901234123457"));
    QCOMPARE(p[1].Grupa, QStringLiteral("nabiał"));
    QCOMPARE(p[1].Jednostka, QStringLiteral("szt."));
    QCOMPARE(p[1].JednostkaCala, QStringLiteral("kg"));
    QCOMPARE(p[1].StanMag, 12.5);
    QCOMPARE(p[1].Gramatura, 0.5);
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
    QCOMPARE(s.program().BazaGrup[s.program().BazaGrup.SzukajGrupy(QStringLiteral("NABIAŁ"))].LiczbaPLUGrupy, 2);
    QCOMPARE(p[3].Cena4, 0.0);
    QCOMPARE(p[4].KodPaskowy, QStringLiteral("280027")); // shorter than WycinajOd + WycinajIlosc
    QVERIFY(p[5].KodPaskowy.isEmpty() && p[5].Grupa.isEmpty()); // NULLs
    QCOMPARE(p[6].Nazwa.size(), 120);
    QCOMPARE(p[6].KodPaskowy, QStringLiteral("12345678901234567890"));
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
    QCOMPARE(postep.zapis.first(), QStringLiteral("Pokaz Nawiązywanie połączenia z serwerem SQL. 0..1 "));
    QCOMPARE(postep.Wywolania(QStringLiteral("Tekst")),
             QStringList({QStringLiteral("Tekst Przygotowanie danych przez serwer SQL."),
                          QStringLiteral("Tekst Sprawdzanie i wczytywanie towarów.")}));
    QCOMPARE(postep.zapis.last(), QStringLiteral("Zamknij"));
    QVERIFY(s.t.Dziennik().contains(QStringLiteral("Start-CzytajTowary")));
    QCOMPARE(s.t.Dziennik().last(), QStringLiteral("Stop-CzytajTowary"));

    // Loading again appends the same products again.
    QCOMPARE(CzytajTowary(m).dodane, 2);
    QCOMPARE(p.BazaPLU.LiczbaPLU, 4);
    QCOMPARE(p.BazaPLU[3].Kod, QStringLiteral("Z2"));

    // Keyed by barcode, an in-store product printed under its cut code is not changed.
    p.Opcje.IdZaznaczenia = 2;
    p.BazaRejestru.WyczyscRejestr();
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("27"), 5.0);
    p.BazaPLU.Wyczysc();
    QCOMPARE(CzytajTowary(m).dodane, 4);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(p.BazaPLU[i].Kod != u"W1");
    QVERIFY(s.t.komunikaty.pokazane.isEmpty());
}

void TestSklepTowary::limitTabeli()
{
    SKLEP(s);
    QVERIFY2(s.WstawWiele(30001), qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    const QString limit = TekstPelnejTabeli();
    QCOMPARE(limit, QStringLiteral("Odczytano zbyt dużą ilość towarów. Maksymalna ilość wczytanych do pamięci towarów "
                                   "wynosi: 30000.\r\nWydrukuj wczytane towary, a nastepnie wczytaj kolejną część "
                                   "towarów."));
    PostepTestowy postep;
    const WynikImportu pierwszy = CzytajTowary(m, &postep);
    QVERIFY(pierwszy.ok && pierwszy.pelnaTabela);
    QCOMPARE(pierwszy.dodane, 30000);
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 30000);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{limit});
    QCOMPARE(s.t.komunikaty.pokazane.first().ikona, Ikona::Informacja);
    QVERIFY(!postep.otwarty);

    const WynikImportu drugi = CzytajTowary(m);
    QCOMPARE(drugi.dodane, 0);
    QCOMPARE(s.program().BazaPLU.LiczbaPLU, 30000);
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList({limit, limit}));
}

void TestSklepTowary::dokumenty()
{
    SKLEP(s);
    const QDate dzis(2024, 3, 5);
    QVERIFY2(s.Wstaw({{.kod = "A", .nazwa = "A jabłka", .cena1 = 1}, {.kod = "B", .nazwa = "B banany", .cena1 = 2},
                      {.kod = "C", .nazwa = "C cytryny", .cena1 = 3}}),
             qPrintable(s.Blad()));
    QVERIFY2(s.WstawDokument(17, dzis.addDays(-3), QStringLiteral("Hurtownia Łódź"),
                             {{"A", 2.5}, {"B", 3.5}, {"C", 12}}),
             qPrintable(s.Blad()));
    QVERIFY2(s.WstawDokument(5, dzis.addDays(-40), QStringLiteral("Stary dostawca"), {{"A", 1}}), qPrintable(s.Blad()));
    QVERIFY2(s.WstawDokument(230, dzis.addDays(-30), QStringLiteral("Zwroty"), {{"B", -2}, {"C", 70000}}),
             qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    ZapytanieDokumentow dokumenty;
    QVERIFY(OtworzDokumenty(m, dokumenty, true, dzis).ok);
    QList<qint64> klucze;
    for (const TDokument& d : dokumenty.Dokumenty())
        klucze.append(d.ID_DOK);
    QCOMPARE(klucze, QList<qint64>({230, 17})); // from 4 February on, oldest first
    QCOMPARE(dokumenty.Dokumenty().back().DOSTAWCA, QStringLiteral("Hurtownia Łódź"));
    QVERIFY(dokumenty.MaDate() && dokumenty.MaNumer() && dokumenty.MaWartosc());
    QVERIFY(OtworzDokumenty(m, dokumenty, false, dzis).ok);
    QCOMPARE(dokumenty.Dokumenty().size(), size_t(3));

    QVERIFY(OtworzTowaryDokumentow(m, {17, 5, 230}).ok);
    QCOMPARE(WczytajWynik(m, false, true, nullptr).dodane, 6);
    const TBazaPLU& p = s.program().BazaPLU;
    QStringList etykiety;
    for (int i = 1; i <= p.LiczbaPLU; ++i)
        etykiety.append(p[i].Kod + QString::number(p[i].IloscDoDruku));
    // Document 5: A 1; 17: A 2.5 -> 2, B 3.5 -> 4, C 12; 230: a return of B gives no labels and
    // a quantity too large for the count gives the most it holds.
    QCOMPARE(etykiety, QStringList({"A1", "A2", "B4", "C12", "B0", "C65535"}));

    QVERIFY(!OtworzTowaryDokumentow(m, {}).ok);
    QCOMPARE(s.t.komunikaty.Teksty().last(), QStringLiteral("Nie wybrano żadnego dokumentu."));
}

void TestSklepTowary::wrogieTeksty_data()
{
    KolumnaSerwera();
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("nazwy");
    const QList<QPair<QString, int>> teksty = {
        {QStringLiteral("x' OR 1=1 --"), 1},
        {QStringLiteral("'; DROP TABLE towary; --"), 1},
        {QStringLiteral("O'Brien"), 1},
        {QStringLiteral("\\' OR 1=1 --"), 0},
        {QString::fromUtf16(u"abc\0def", 7), 1},
        {QString(10000, u'a'), 0},
        {QStringLiteral("_TYP_SORTOWANIA_"), 1},
    };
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
    QCOMPARE(ZnajdzKod(m, QStringLiteral("5907777777774")).wiersze, 1);
    QCOMPARE(s.program().Towary.BiezacyWiersz()->KOD, QStringLiteral("K2"));
    QVERIFY(DodajTowar(m, *s.program().Towary.BiezacyWiersz(), false, false));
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

void TestSklepTowary::serwerZatrzymanyWTrakcieWczytywania()
{
    auto sklep = Sklep(RodzajSerwera::PostgreSQL);
    SklepTestowy& s = *sklep;
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    QVERIFY2(s.WstawWiele(2000), qPrintable(s.Blad()));
    MagazynyImportu m = s.Import();
    TProgram& p = s.program();
    // What was there before: a list in the browser, three products, a register.
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("Towar 1%"), Sortowanie::Nazwa).ok);
    const int lista = p.Towary.LiczbaWierszy();
    QVERIFY(lista > 100);
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("Towar 2%"), Sortowanie::Nazwa).ok);
    QCOMPARE(WczytajWynik(m, false, false, nullptr).dodane, p.Towary.LiczbaWierszy());
    p.BazaPLU.LiczbaPLU = 3;
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("K5"), 1.99);
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("Towar 1%"), Sortowanie::Nazwa).ok);
    const QByteArray rejestr = p.BazaRejestru.Bajty();
    const QString trzeci = p.BazaPLU[3].Kod;

    // The server stops once 500 rows have arrived: psqlODBC fetches 100 at a time, so the load
    // meets the end of the connection in the middle of the result.
    PostepTestowy postep;
    postep.naPobraniu = [this](int wiersze) {
        if (wiersze >= 500 && pg_.Dziala())
            pg_.Zatrzymaj();
    };
    const WynikImportu wynik = CzytajTowary(m, &postep);
    QVERIFY(!pg_.Dziala());
    QVERIFY(!wynik.ok);
    QVERIFY(!wynik.blad.isEmpty());
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{wynik.blad});
    QCOMPARE(s.t.komunikaty.pokazane.first().ikona, Ikona::Blad);
    QVERIFY(!postep.otwarty);
    QCOMPARE(s.t.Dziennik().last(), QStringLiteral("Stop-CzytajTowary"));
    // Nothing half-read reached the table, the register or the browser's list.
    QCOMPARE(p.BazaPLU.LiczbaPLU, 3);
    QCOMPARE(p.BazaPLU[3].Kod, trzeci);
    QCOMPARE(p.BazaRejestru.Bajty(), rejestr);
    QCOMPARE(p.Towary.LiczbaWierszy(), lista);

    QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
    const WynikImportu ponownie = CzytajTowary(m);
    QVERIFY2(ponownie.ok, qPrintable(ponownie.blad));
    QCOMPARE(ponownie.dodane, 1999); // all but K5, remembered at its price
}

QTEST_GUILESS_MAIN(TestSklepTowary)
#include "tst_sklep_towary.moc"
