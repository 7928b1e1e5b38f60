// "Testuj połączenie" against real servers (SQLite and a private PostgreSQL through unixODBC and
// psqlODBC): the six steps and their failures, the question and the save, and the password:
// after a saved test it is in the secret store and in no file of the program directory, and the
// next run connects with it; without a store it stays in dir_baza.cfg for the next run.
#include "PostepTestowy.h"
#include "SerweryTestowe.h"
#include "core/Tekst.h"
#include "program/Start.h"
#include "shopdb/DirBaza.h"
#include "shopdb/TestPolaczenia.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QDir>
#include <QTest>

namespace {

const QString TekstNiepoprawny = QStringLiteral("Test połączenia i konfiguracji zapytań NIEPOPRAWNY.");
const QString TekstPoprawny =
    QStringLiteral("Test połączenia i konfiguracji zapytań poprawny.\r\nCzy zapisać konfiguracje połączenia?");

// Every form the password could take in a file.
QList<QByteArray> PostaciHasla(const QString& haslo)
{
    return {haslo.toUtf8(), Tekst::Do1250(haslo),
            QByteArray(reinterpret_cast<const char*>(haslo.utf16()), haslo.size() * 2)};
}

} // namespace

class TestSklepPolaczenie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void kroki_data();
    void kroki();
    void zapisPoTescie_data();
    void zapisPoTescie();
    void hasloPoZapisieTylkoWSejfie_data();
    void hasloPoZapisieTylkoWSejfie();
    void zapisBezSejfu_data();
    void zapisBezSejfu();

private:
    PostgresTestowy pg_;
};

void TestSklepPolaczenie::initTestCase()
{
    QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
}

void TestSklepPolaczenie::kroki_data()
{
    KolumnaSerwera();
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("tresc"); // empty: the file is removed
    QTest::addColumn<int>("krok");         // the step that fails; 0: none (or the connection)
    QTest::addColumn<QString>("blad");
    DlaSerwerow(QStringLiteral("correct"), [](QTestData& w) { w << QString() << QByteArray() << 0 << QString(); });
    DlaSerwerow(QStringLiteral("DOK.sql missing"),
                [](QTestData& w) { w << "Dok.sql" << QByteArray() << 1 << "Dok.sql"; });
    DlaSerwerow(QStringLiteral("TOW_kod.sql without ILOSC_NA_DOK"), [](QTestData& w) {
        w << "Tow_Kod.sql"
          << QByteArray("SELECT nazwa AS NAZWA_TOW, kod AS KOD, ean AS PASKOWY, cena_detal AS CENA_1, cena_hurt AS "
                        "CENA_2, cena_promo AS CENA_3, stan AS ILOSC, '' AS GRUPA, jm AS JEDNOSTKA, gramatura AS "
                        "GRAMATURA, jm_calosci AS JEDNOS_CALOSCI, opis1 AS OPIS1, opis2 AS OPIS2 FROM towary "
                        "WHERE kod LIKE '_WAR_SZUKANA_' ORDER BY _TYP_SORTOWANIA_")
          << 3 << "ILOSC_NA_DOK";
    });
    DlaSerwerow(QStringLiteral("SQL error in DOK_TOW.sql"), [](QTestData& w) {
        w << "Dok_Tow.sql" << QByteArray("SELECT * FROM brak_takiej_tabeli WHERE id IN (_ID_DOKUMENTOW_)") << 6
          << "brak_takiej_tabeli";
    });
}

void TestSklepPolaczenie::kroki()
{
    QFETCH(RodzajSerwera, serwer);
    QFETCH(QString, plik);
    QFETCH(QByteArray, tresc);
    QFETCH(int, krok);
    QFETCH(QString, blad);
    SklepTestowy s(serwer, &pg_);
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    if (!plik.isEmpty() && tresc.isEmpty())
        QVERIFY(QFile::remove(s.t.Sciezka(QStringLiteral("sql/") + plik)));
    else if (!plik.isEmpty())
        s.ZapiszSzablon(plik, tresc);
    const QString haslo = serwer == RodzajSerwera::PostgreSQL ? pg_.Haslo() : QString();
    PostepTestowy postep;
    const WynikTestuPolaczenia wynik =
        SprawdzPolaczenie(s.t.srodowisko().katalog, s.program().CiagPolaczenia, haslo, &postep);
    QCOMPARE(wynik.poprawny, krok == 0);
    QCOMPARE(wynik.krok, krok == 0 ? 6 : krok);
    QVERIFY2(wynik.blad.contains(blad, Qt::CaseInsensitive), qPrintable(wynik.blad));
    const QStringList etykiety = {"Dokumenty", "Towary - Nazwa", "Towary - Kod", "Towary - Kod Paskowy",
                                  "Towary - Grupa", "Towary - Pozycje dokumentu"};
    if (krok > 0) {
        // The box says which step and template failed, and the database's or the file's own words.
        QVERIFY(wynik.plik.endsWith(QStringLiteral("/sql/") + plik, Qt::CaseInsensitive));
        const QString tekst = TekstNiepoprawnegoTestu(wynik);
        QVERIFY(tekst.startsWith(TekstNiepoprawny + QStringLiteral("\r\n")));
        for (const QString& czesc : {etykiety[krok - 1], QDir::toNativeSeparators(wynik.plik), blad})
            QVERIFY2(tekst.contains(czesc, Qt::CaseInsensitive), qPrintable(tekst));
    }
    QStringList oczekiwane = {QStringLiteral("Pokaz Test połączenia 1..6 Dokumenty")};
    for (int i = 0; i < (krok == 0 ? 6 : krok); ++i)
        oczekiwane.append(QStringLiteral("Ustaw %1 %2").arg(i + 1).arg(etykiety[i]));
    oczekiwane.append(QStringLiteral("Zamknij"));
    QCOMPARE(postep.zapis, oczekiwane);
}

void TestSklepPolaczenie::zapisPoTescie_data()
{
    KolumnaSerwera();
    QTest::addColumn<QString>("przypadek");
    DlaSerwerow(QStringLiteral("saved"), [](QTestData& w) { w << "tak"; });
    DlaSerwerow(QStringLiteral("not saved"), [](QTestData& w) { w << "nie"; });
    // A SQLite file has no password.
    QTest::newRow("PostgreSQL: wrong password") << RodzajSerwera::PostgreSQL << "haslo";
}

void TestSklepPolaczenie::zapisPoTescie()
{
    QFETCH(RodzajSerwera, serwer);
    QFETCH(QString, przypadek);
    SklepTestowy s(serwer, &pg_);
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    TProgram& p = s.program();
    const QString ciagOkna = p.CiagPolaczenia;
    p.CiagPolaczenia = QStringLiteral("Provider=SQLite;Data Source=stara.db");
    s.t.komunikaty.odpowiedzi.enqueue(przypadek == u"nie" ? Odpowiedz::Nie : Odpowiedz::Tak);
    const QString haslo = serwer == RodzajSerwera::SQLite ? QString()
                          : przypadek == u"haslo"          ? QStringLiteral("złe")
                                                           : pg_.Haslo();
    const ZakonczenieTestu wynik =
        TestujPolaczenie(s.t.srodowisko(), p.HasloPolaczenia, p.CiagPolaczenia, ciagOkna, haslo, nullptr, nullptr);
    if (przypadek == u"haslo") {
        QCOMPARE(wynik, ZakonczenieTestu::Niepoprawny);
        QCOMPARE(s.t.komunikaty.pokazane.size(), 1);
        // The box says why, in the database's own words.
        const QString tekst = s.t.komunikaty.pokazane.first().tekst;
        QVERIFY2(tekst.startsWith(TekstNiepoprawny + QStringLiteral("\r\n\r\nPołączenie z bazą danych:\r\n")),
                 qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("password authentication failed")), qPrintable(tekst));
        QCOMPARE(s.t.komunikaty.pokazane.first().ikona, Ikona::Blad);
        // Why, for whoever looks into the log.
        QVERIFY(s.t.Czytaj(QStringLiteral("Operacje.log"))
                    .contains(Tekst::Do1250(QStringLiteral("Test połączenia NIEPOPRAWNY - połączenie: "))));
    } else {
        QCOMPARE(s.t.komunikaty.Teksty(), QStringList{TekstPoprawny});
        QCOMPARE(s.t.komunikaty.pokazane.first().przyciski, Przyciski::TakNie);
    }
    const bool zapisany = przypadek == u"tak";
    QCOMPARE(wynik == ZakonczenieTestu::Zapisany, zapisany);
    QCOMPARE(QFile::exists(s.t.Sciezka(QStringLiteral("dir_baza.cfg"))), zapisany);
    QCOMPARE(p.CiagPolaczenia, zapisany ? ciagOkna : QStringLiteral("Provider=SQLite;Data Source=stara.db"));
    if (zapisany)
        QCOMPARE(s.t.Czytaj(QStringLiteral("dir_baza.cfg")), Tekst::Do1250(ciagOkna) + "\r\n");
}

void TestSklepPolaczenie::hasloPoZapisieTylkoWSejfie_data()
{
    QTest::addColumn<bool>("wCiagu");
    QTest::newRow("typed into the password field") << false;
    QTest::newRow("typed into the connection string") << true;
}

void TestSklepPolaczenie::hasloPoZapisieTylkoWSejfie()
{
    QFETCH(bool, wCiagu);
    SklepTestowy s(RodzajSerwera::PostgreSQL, &pg_);
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    QVERIFY2(s.Wstaw({{.kod = "K1", .nazwa = "Jedyny", .cena1 = 1.0}}), qPrintable(s.Blad()));
    s.sejf_->hasla.clear();
    TProgram& p = s.program();
    // Inside the connection string a value ends at ";": a password typed there has none.
    const QString haslo = wCiagu ? QStringLiteral("Hasło{w}ciągu") : pg_.Haslo();
    const PrzywrocHaslo przywroc{pg_};
    if (wCiagu)
        QVERIFY(pg_.UstawHaslo(haslo));
    QString ciagOkna = p.CiagPolaczenia;
    if (wCiagu)
        ciagOkna.replace(QStringLiteral("Password=;"), QStringLiteral("Password=") + haslo + u';');
    p.CiagPolaczenia.clear();
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
    QCOMPARE(TestujPolaczenie(s.t.srodowisko(), p.HasloPolaczenia, p.CiagPolaczenia, ciagOkna,
                              wCiagu ? QString() : haslo, nullptr, nullptr),
             ZakonczenieTestu::Zapisany);
    QVERIFY(!p.CiagPolaczenia.contains(haslo));
    QCOMPARE(s.sejf_->hasla.values(), QStringList{haslo});
    // A load writes the log and the register is written at the end of a run: then no file of the
    // program directory holds the password in any encoding.
    MagazynyImportu m = s.Import();
    QVERIFY(CzytajTowary(m).ok);
    QVERIFY(ZakonczProgram(p));
    const QMap<QString, QByteArray> pliki = WszystkiePliki(s.t.katalog.path());
    QVERIFY(pliki.contains(s.t.Sciezka(QStringLiteral("dir_baza.cfg"))));
    QVERIFY(pliki.contains(s.t.Sciezka(QStringLiteral("Operacje.log"))));
    for (auto plik = pliki.cbegin(); plik != pliki.cend(); ++plik)
        for (const QByteArray& postac : PostaciHasla(haslo))
            QVERIFY2(!plik.value().contains(postac), qPrintable(plik.key()));

    // The next run reads dir_baza.cfg and connects with the password from the store.
    SejfWPamieci* sejf = s.sejf_;
    const QHash<QString, QString> zapamietane = sejf->hasla;
    s.t.program = std::make_unique<TProgram>(s.t.katalog.path(), s.t.komunikaty, QLocale(QLocale::Polish));
    auto nowy = std::make_unique<SejfWPamieci>();
    nowy->hasla = zapamietane;
    s.t.program->HasloPolaczenia.UstawSejf(std::move(nowy));
    UstawOpcjeDomyslne(s.t.program->Opcje);
    QVERIFY(CzytajDirBaza(*s.t.program));
    QCOMPARE(s.t.program->CiagPolaczenia, BezHasla(ciagOkna));
    MagazynyImportu nastepny = s.t.program->DoImportu();
    const WynikImportu wynik = CzytajTowary(nastepny);
    QVERIFY2(wynik.ok, qPrintable(wynik.blad));
    QCOMPARE(wynik.dodane, 1);
}

void TestSklepPolaczenie::zapisBezSejfu_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<bool>("wPliku");
    QTest::newRow("a password the line can hold") << QStringLiteral("Kasjer{2024}ł") << true;
    QTest::newRow("a password with ; cannot stand in the line") << QStringLiteral("Ka;sjer") << false;
}

// A test saved while there is no secret store (a kiosk, a session without D-Bus): the password
// goes into dir_baza.cfg, as one written there by hand stays, so that the next start connects;
// the operator is told. A password the line cannot hold is known for this run only, and the
// operator is told that instead.
void TestSklepPolaczenie::zapisBezSejfu()
{
    QFETCH(QString, haslo);
    QFETCH(bool, wPliku);
    SklepTestowy s(RodzajSerwera::PostgreSQL, &pg_);
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    QVERIFY2(s.Wstaw({{.kod = "K1", .nazwa = "Jedyny", .cena1 = 1.0}}), qPrintable(s.Blad()));
    s.sejf_->hasla.clear();
    s.sejf_->dostepny = false;
    const PrzywrocHaslo przywroc{pg_};
    QVERIFY(pg_.UstawHaslo(haslo));
    TProgram& p = s.program();
    const QString ciagOkna = p.CiagPolaczenia;
    p.CiagPolaczenia.clear();
    s.t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
    QCOMPARE(TestujPolaczenie(s.t.srodowisko(), p.HasloPolaczenia, p.CiagPolaczenia, ciagOkna, haslo, nullptr, nullptr),
             ZakonczenieTestu::Zapisany);
    QCOMPARE(p.CiagPolaczenia, ciagOkna);
    QCOMPARE(s.t.komunikaty.Teksty(),
             QStringList({TekstPoprawny, TekstHaslaBezSejfu(QStringLiteral("brak usługi sekretów"), wPliku)}));
    QCOMPARE(s.t.komunikaty.pokazane.last().ikona, Ikona::Ostrzezenie);
    const QString linia = wPliku ? QString(ciagOkna).replace(QStringLiteral("Password=;"), "Password=" + haslo + u';')
                                 : ciagOkna;
    QCOMPARE(s.t.Czytaj(QStringLiteral("dir_baza.cfg")), Tekst::Do1250(linia) + "\r\n");

    // The next start, still without a store, finds the password in the file (and says so in the
    // log, as nobody is in front of a program being started).
    s.t.program = std::make_unique<TProgram>(s.t.katalog.path(), s.t.komunikaty, QLocale(QLocale::Polish));
    auto bezSejfu = std::make_unique<SejfWPamieci>();
    bezSejfu->dostepny = false;
    s.t.program->HasloPolaczenia.UstawSejf(std::move(bezSejfu));
    UstawOpcjeDomyslne(s.t.program->Opcje);
    QVERIFY(CzytajDirBaza(*s.t.program));
    QCOMPARE(s.t.program->CiagPolaczenia, ciagOkna);
    MagazynyImportu nastepny = s.t.program->DoImportu();
    const WynikImportu wynik = CzytajTowary(nastepny);
    QCOMPARE(wynik.ok, wPliku);
    if (wPliku)
        QCOMPARE(wynik.dodane, 1);
}

QTEST_GUILESS_MAIN(TestSklepPolaczenie)
#include "tst_sklep_polaczenie.moc"
