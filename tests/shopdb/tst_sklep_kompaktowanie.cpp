// Register compaction against real shop databases (SQLite and a private PostgreSQL server): the
// question when some products changed, the rebuilt register in memory and in Rejestr.plu, and
// failures that leave the previous register as it was.
#include "PostepTestowy.h"
#include "SerweryTestowe.h"
#include "core/TBazaRejestru.h"
#include "shopdb/KompaktowanieRejestru.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QTest>

#include <memory>

// Runs register compaction on a shop made by Sklep. Each test fills the shop's products and the
// in-memory register, queues the operator's answer, takes the import stores from Import and calls
// KompaktujRejestr. It then compares the register read through Zawartosc, the boxes shown, the
// progress log and Rejestr.plu. The data-driven case crosses each server with each answer, while
// the failure case uses SQLite alone and breaks one step per row. pg_ is started once in
// initTestCase and handed to every shop Sklep makes.
Q_DECLARE_METATYPE(Odpowiedz)

namespace {

// The register's keys and prices; the flag of products met in this run may change.
QStringList Zawartosc(const TBazaRejestru& rejestr)
{
    // Positions run from 1 to LiczbaPozycji inclusive, and each becomes "key=price", so K2 at 1.5
    // reads "K2=1.5"; two lists are equal only with the same entries in the same order.
    QStringList z;
    for (int i = 1; i <= rejestr.LiczbaPozycji; ++i)
        z.append(QString::fromLatin1(rejestr[i].Klucz.Bajty()) + u'=' + QString::number(rejestr[i].Cena));
    return z;
}

} // namespace

class TestSklepKompaktowanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void kompaktowanie_data();
    void kompaktowanie();
    void kompaktowanieNieudaneZostawiaRejestr_data();
    void kompaktowanieNieudaneZostawiaRejestr();

private:
    std::unique_ptr<SklepTestowy> Sklep(RodzajSerwera rodzaj);

    PostgresTestowy pg_;
};

std::unique_ptr<SklepTestowy> TestSklepKompaktowanie::Sklep(RodzajSerwera rodzaj)
{
    auto sklep = std::make_unique<SklepTestowy>(rodzaj, &pg_);
    UstawOpcjeDomyslne(sklep->program().Opcje);
    return sklep;
}

void TestSklepKompaktowanie::initTestCase()
{
    QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
}

void TestSklepKompaktowanie::kompaktowanie_data()
{
    // KolumnaSerwera adds the serwer column that kompaktowanie fetches; each DlaSerwerow call
    // labels its rows with the text and appends one answer.
    KolumnaSerwera();
    QTest::addColumn<Odpowiedz>("odpowiedz");
    DlaSerwerow(QStringLiteral("tak"), [](QTestData& w) { w << Odpowiedz::Tak; });
    DlaSerwerow(QStringLiteral("nie"), [](QTestData& w) { w << Odpowiedz::Nie; });
}

void TestSklepKompaktowanie::kompaktowanie()
{
    QFETCH(RodzajSerwera, serwer);
    QFETCH(Odpowiedz, odpowiedz);
    auto sklep = Sklep(serwer);
    SklepTestowy& s = *sklep;
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    QVERIFY2(s.Wstaw({{.kod = "K1", .nazwa = "Pierwszy", .cena1 = 1.0},
                      {.kod = "K2", .nazwa = "Drugi", .cena1 = 2.0},
                      {.kod = "K3", .nazwa = "Trzeci", .cena1 = 3.0}}),
             qPrintable(s.Blad()));
    TProgram& p = s.program();
    // K1 matches the shop's price, K2 differs from the shop's 2.0 and STARY has no product, so
    // there is a changed product and the question must come.
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("K1"), 1.0);
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("K2"), 1.5); // changed since it was printed
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("STARY"), 9.99); // no longer in the shop
    const QStringList przed = Zawartosc(p.BazaRejestru);
    // The answer is queued before the call because KompaktujRejestr asks from inside.
    s.t.komunikaty.odpowiedzi.enqueue(odpowiedz);
    MagazynyImportu m = s.Import();
    PostepTestowy postep;
    const WynikKompaktowania wynik = KompaktujRejestr(m, &postep);

    // Tak gives the question and then the success box; Nie stops after the question.
    QCOMPARE(s.t.komunikaty.pokazane.size(), odpowiedz == Odpowiedz::Tak ? 2 : 1);
    const Komunikat& pytanie = s.t.komunikaty.pokazane.first();
    QVERIFY(pytanie.tekst.startsWith(QStringLiteral("W bazie występują towary zmienione... kompaktując")));
    QCOMPARE(pytanie.domyslna, Odpowiedz::Nie);
    QCOMPARE(pytanie.przyciski, Przyciski::TakNie);
    QVERIFY(!postep.otwarty);
    QCOMPARE(postep.zapis.first(), QStringLiteral("Pokaz Kompaktowanie rejestru wydruków 1..1 Przygotowanie danych"));
    if (odpowiedz == Odpowiedz::Nie) {
        QCOMPARE(wynik, WynikKompaktowania::Przerwane);
        QCOMPARE(Zawartosc(p.BazaRejestru), przed);
        QVERIFY(!QFile::exists(s.t.Sciezka(QStringLiteral("Rejestr.plu"))));
        return;
    }
    QCOMPARE(wynik, WynikKompaktowania::Zakonczone);
    QCOMPARE(s.t.komunikaty.Teksty().last(), QStringLiteral("Kompaktowanie rejestru wydruków zostało zakończone sukcesem."));
    // In the file, read at its offsets: the three products at their prices, nothing else.
    const QByteArray plik = s.t.Czytaj(QStringLiteral("Rejestr.plu"));
    // The first 2'600'000 bytes are 65000 records of 40 bytes, and the entry count follows at that
    // offset as a 32-bit integer.
    QCOMPARE(plik.size(), 2'600'008);
    QCOMPARE(Int32W(plik, 2'600'000), 3);
    for (int i = 0; i < 3; ++i) {
        // Record i holds the key at byte 0 and the price at byte 24. K2 now carries the shop's 2.0
        // instead of 1.5, and STARY is gone.
        QCOMPARE(TekstW(plik, i * 40), QByteArray("K") + QByteArray::number(i + 1));
        QCOMPARE(DoubleW(plik, i * 40 + 24), double(i + 1));
    }
    QCOMPARE(s.t.Dziennik().last(), QStringLiteral("Stop-Kompaktowanie Rejestru"));
    // None of the products counts as changed now.
    QCOMPARE(CzytajTowary(m).dodane, 0);
}

void TestSklepKompaktowanie::kompaktowanieNieudaneZostawiaRejestr_data()
{
    QTest::addColumn<QString>("przypadek");
    QTest::newRow("65001 products") << QStringLiteral("za dużo");
    QTest::newRow("Rejestr.plu cannot be written") << QStringLiteral("zapis");
    QTest::newRow("the template is missing") << QStringLiteral("szablon");
}

void TestSklepKompaktowanie::kompaktowanieNieudaneZostawiaRejestr()
{
    QFETCH(QString, przypadek);
    auto sklep = Sklep(RodzajSerwera::SQLite);
    SklepTestowy& s = *sklep;
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    // Pojemnosc + 1 products are one more than the register can hold; the other rows need only a
    // few.
    QVERIFY2(s.WstawWiele(przypadek == u"za dużo" ? TBazaRejestru::Pojemnosc + 1 : 10), qPrintable(s.Blad()));
    if (przypadek == u"zapis")
        QVERIFY(QDir().mkpath(s.t.Sciezka(QStringLiteral("Rejestr.plu"))));
    if (przypadek == u"szablon")
        QVERIFY(QFile::remove(s.t.Sciezka(QStringLiteral("sql/Tow_Naz.sql"))));
    TProgram& p = s.program();
    // The STARY entry makes przed non-empty, so any loss or rewrite of the register shows in the
    // final comparison.
    p.BazaRejestru.DodajDoRejestru(QStringLiteral("STARY"), 9.99);
    const QStringList przed = Zawartosc(p.BazaRejestru);
    // Tak lets the run pass the question, if it is asked, and reach the broken step.
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
    MagazynyImportu m = s.Import();
    const WynikKompaktowania wynik = KompaktujRejestr(m);
    QCOMPARE(wynik, przypadek == u"za dużo" ? WynikKompaktowania::ZaDuzoTowarow
                    : przypadek == u"zapis" ? WynikKompaktowania::BladZapisu
                                            : WynikKompaktowania::BladBazy);
    QCOMPARE(Zawartosc(p.BazaRejestru), przed);
    QCOMPARE(s.t.komunikaty.pokazane.last().ikona, Ikona::Blad);
    // The stop entry that ends a finished compaction's log must be absent after each failure.
    QVERIFY(!s.t.Dziennik().contains(QStringLiteral("Stop-Kompaktowanie Rejestru")));
}

QTEST_GUILESS_MAIN(TestSklepKompaktowanie)
#include "tst_sklep_kompaktowanie.moc"
