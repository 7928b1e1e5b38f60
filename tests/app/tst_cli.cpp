// markolin-cli: factory files exactly as the program writes them, and the JSON dump of stores.
#include "PolecenieCli.h"
#include "ProgramTestowy.h"
#include "WzorceTestowe.h"
#include "core/Historia.h"
#include "program/Start.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PlikiKrojow.h"
#include "shopdb/DziennikCen.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Each test makes its own directory through ProgramTestowy, runs markolin-cli commands through
// WykonajPolecenie and checks the exit code, standard output and error text.
class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsToPlikiProgramu();
    void initTworzyGotowyKatalog();
    void initInstalujeWzorce();
    void wzorceObokProgramu();
    void zrzutOpcjiIHistorii();
    void bledy_data();
    void bledy();
    void cenyTowaru_data();
    void cenyTowaru();
    void pomoc();
};

// defaults must write exactly two files, the options and the layouts, and nothing else; the entry
// list comparison fails on any extra file.
void TestCli::defaultsToPlikiProgramu()
{
    ProgramTestowy t;
    const WynikCli wynik = WykonajPolecenie({QStringLiteral("defaults"), t.katalog.path()});
    QCOMPARE(wynik.kod, 0);
    QVERIFY(wynik.blad.isEmpty());
    QCOMPARE(QDir(t.katalog.path()).entryList(QDir::Files), QStringList({"Opcje.cfg", "Schematy.cfg"}));
    const QByteArray kroje = t.Czytaj(QStringLiteral("Schematy.cfg"));
    const QByteArray opcje = t.Czytaj(QStringLiteral("Opcje.cfg"));

    // What the program itself writes from the same empty stores.
    ProgramTestowy wzor;
    // Reference bytes come from the stores' own writers in a second directory, so the comparison
    // holds whatever the defaults are.
    TBazaKrojow bazaKrojow;
    UstawKrojeDomyslne(bazaKrojow);
    QVERIFY(ZapiszKroje(wzor.srodowisko(), bazaKrojow));
    TOpcje bazaOpcji;
    UstawOpcjeDomyslne(bazaOpcji);
    QVERIFY(ZapiszOpcje(wzor.srodowisko(), bazaOpcji));
    QCOMPARE(kroje, wzor.Czytaj(QStringLiteral("Schematy.cfg")));
    QCOMPARE(opcje, wzor.Czytaj(QStringLiteral("Opcje.cfg")));

    // Fixed sizes pin the file format. The options file is 1440 bytes, which is why the 1439-byte
    // file in bledy_data is one byte short.
    QCOMPARE(opcje.size(), 1440);
    QCOMPARE(Int32W(opcje, 448), 1);                 // IdZaznaczenia
    QCOMPARE(TekstW(opcje, 608), QByteArray("28"));  // PrefKoduZakl
    QCOMPARE(kroje.size(), 420768);
    QCOMPARE(TekstW(kroje, 13536 + 1), QByteArray("Domy\x9clna 800x400"));
}

void TestCli::initTworzyGotowyKatalog()
{
    ProgramTestowy t;
    const QString katalog = t.Sciezka(QStringLiteral("nowy/demo"));
    QCOMPARE(WykonajPolecenie({QStringLiteral("init"), katalog}).kod, 0);
    // A program started there reads every store without a box; only the shop database is missing.
    TProgram program(katalog, t.komunikaty);
    WczytajMagazyny(program);
    // Exactly one message, about the shop database file; any other store that failed to read would
    // add a second one.
    QCOMPARE(t.komunikaty.pokazane.size(), 1);
    QVERIFY(t.komunikaty.pokazane[0].tekst.startsWith(QStringLiteral("Nie można odczytać danych z pliku")));
    QVERIFY(program.OpcjeWczytane);
    // A fresh directory starts with an empty register and no groups.
    QCOMPARE(program.BazaRejestru.LiczbaPozycji, 0);
    QCOMPARE(program.BazaGrup.LiczbaGrup, 0);
}

// "Ustaw współpracę z programem" copies from the program directory's sql/wzorce: init puts every
// preset's set there, and a second init leaves a set the shop edited as it is, restoring only
// what is missing.
void TestCli::initInstalujeWzorce()
{
    ProgramTestowy t;
    const QString katalog = t.Sciezka(QStringLiteral("sklep"));
    const QString wzorce = katalog + QStringLiteral("/sql/wzorce");
    QCOMPARE(WykonajPolecenie({QStringLiteral("init"), katalog}).kod, 0);
    // RozneOdWzorcow lists the relative paths of files that differ from the presets; an empty list
    // means every preset file is present and unchanged.
    QCOMPARE(RozneOdWzorcow(wzorce), QStringList());

    const QString zmieniony = wzorce + QStringLiteral("/SubiektGT/Tow_Kod.sql");
    QFile plik(zmieniony);
    // One preset file is overwritten and another removed before the second init, so an edited file
    // and a missing file are both covered by one run.
    QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write("SELECT 'sklepu'") > 0);
    plik.close();
    QVERIFY(QFile::remove(wzorce + QStringLiteral("/PCM7/Opis.txt")));
    QCOMPARE(WykonajPolecenie({QStringLiteral("init"), katalog}).kod, 0);
    // Only the edited file still differs: the removed Opis.txt was restored, and the read below
    // shows the edit was kept.
    QCOMPARE(RozneOdWzorcow(wzorce), QStringList{QStringLiteral("SubiektGT/Tow_Kod.sql")});
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), QByteArray("SELECT 'sklepu'"));
}

// The build puts the sets beside the programs, the program directory of a program started without
// MARKOLIN_DIR.
void TestCli::wzorceObokProgramu()
{
    // MARKOLIN_PROGRAM is a macro holding the built program's path; the preset sets must sit in
    // sql/wzorce next to it.
    const QString obok = QFileInfo(QStringLiteral(MARKOLIN_PROGRAM)).path() + QStringLiteral("/sql/wzorce");
    QCOMPARE(RozneOdWzorcow(obok), QStringList());
}

void TestCli::zrzutOpcjiIHistorii()
{
    ProgramTestowy t;
    QCOMPARE(WykonajPolecenie({QStringLiteral("defaults"), t.katalog.path()}).kod, 0);
    const WynikCli opcje = WykonajPolecenie({QStringLiteral("dump"), t.Sciezka(QStringLiteral("Opcje.cfg"))});
    QCOMPARE(opcje.kod, 0);
    // An output that is not valid JSON gives an empty object, and the comparisons below then fail
    // instead of crashing.
    const QJsonObject o = QJsonDocument::fromJson(opcje.wyjscie.toUtf8()).object();
    QCOMPARE(o[QStringLiteral("PrefKoduZakl")].toString(), QStringLiteral("28"));
    // Index 6 of the columns array must be the barcode column in the default options.
    QCOMPARE(o[QStringLiteral("Kolumny")].toArray()[6].toObject()[QStringLiteral("Tytul")].toString(),
             QStringLiteral("Kod paskowy"));

    tPLU plu;
    plu.Nazwa = QStringLiteral("Żółta łódź");
    plu.Cena1 = 12.34;
    plu.IloscDoDruku = 1;
    // A history file is built by hand from a header and one record, so the dump is checked against
    // known values, including Polish letters that must come out as UTF-8.
    t.Zapisz(QStringLiteral("Store7.plu"), Historia::Naglowek(false) + Historia::RekordProduktu(plu));
    const WynikCli historia = WykonajPolecenie({QStringLiteral("dump"), t.Sciezka(QStringLiteral("Store7.plu"))});
    QCOMPARE(historia.kod, 0);
    const QJsonArray produkty = QJsonDocument::fromJson(historia.wyjscie.toUtf8()).object()[QStringLiteral("Produkty")].toArray();
    QCOMPARE(produkty.size(), 1);
    QCOMPARE(produkty[0].toObject()[QStringLiteral("Nazwa")].toString(), QStringLiteral("Żółta łódź"));
    QCOMPARE(produkty[0].toObject()[QStringLiteral("Cena1")].toDouble(), 12.34);
}

void TestCli::bledy_data()
{
    // Columns: arguments, a file to create (empty name means none, a leading '-' names a path
    // without writing it), its content, and the start of the expected error.
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("nazwaPliku");
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<QString>("poczatekBledu");
    QTest::newRow("no command") << QStringList{} << QString() << QByteArray() << QStringLiteral("użycie:");
    QTest::newRow("unknown command") << QStringList{"print", "x"} << QString() << QByteArray() << QStringLiteral("użycie:");
    QTest::newRow("unknown kind") << QStringList{"dump"} << QStringLiteral("notatki.txt") << QByteArray("x")
                                  << QStringLiteral("nieznany rodzaj pliku");
    QTest::newRow("missing file") << QStringList{"dump"} << QStringLiteral("-Grupy.cfg") << QByteArray()
                                  << QStringLiteral("nie można otworzyć pliku");
    // The options file is one byte below the 1440 bytes checked in defaultsToPlikiProgramu.
    QTest::newRow("short options") << QStringList{"dump"} << QStringLiteral("Opcje.cfg") << QByteArray(1439, '\0')
                                   << QStringLiteral("plik");
    QTest::newRow("short layout file") << QStringList{"dump"} << QStringLiteral("a.kri") << QByteArray(13535, '\0')
                                       << QStringLiteral("plik");
    // The file name holds %2 and %3; the check in bledy that the error contains the path fails if
    // those markers are replaced in the message.
    QTest::newRow("short file, markers in its name")
        << QStringList{"dump"} << QStringLiteral("a%2b%3.kri") << QByteArray(10, '\0') << QStringLiteral("plik");
}

void TestCli::bledy()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, nazwaPliku);
    QFETCH(QByteArray, zawartosc);
    QFETCH(QString, poczatekBledu);
    ProgramTestowy t;
    if (!nazwaPliku.isEmpty()) {
        if (nazwaPliku.startsWith(u'-'))
            nazwaPliku = nazwaPliku.mid(1); // named but not written
        else
            t.Zapisz(nazwaPliku, zawartosc);
        // The file's path becomes the last argument, e.g. dump followed by the path of
        // notatki.txt.
        argumenty << t.Sciezka(nazwaPliku);
    }
    const WynikCli wynik = WykonajPolecenie(argumenty);
    // Every refusal means exit 1, nothing on standard output, and one error line starting with the
    // expected text.
    QCOMPARE(wynik.kod, 1);
    QVERIFY(wynik.wyjscie.isEmpty());
    QVERIFY2(wynik.blad.startsWith(poczatekBledu), qPrintable(wynik.blad));
    QVERIFY(!wynik.blad.contains(u'\n'));
    // The error names the file with native separators, so on Windows the path from Sciezka is
    // compared with backslashes.
    if (!nazwaPliku.isEmpty())
        QVERIFY2(wynik.blad.contains(QDir::toNativeSeparators(t.Sciezka(nazwaPliku))), qPrintable(wynik.blad));
}

void TestCli::cenyTowaru_data()
{
    // Columns: whether the log is written first, the product key, the exit code, the expected JSON
    // lines and the exact error text.
    QTest::addColumn<bool>("dziennik"); // Ceny.db written before
    QTest::addColumn<QString>("klucz");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QStringList>("linie");
    QTest::addColumn<QString>("blad");
    // The last price 9.99 against the lowest earlier price 12.99 is a ratio of about 0.769, a 23%
    // cut, reported as -23%.
    QTest::newRow("reduced") << true << "5901234123457" << 0
                             << QStringList{R"({"cena":"12.99","dzien":"2026-11-03"})",
                                            R"({"cena":"14.49","dzien":"2026-11-20"})",
                                            R"({"cena":"9.99","dzien":"2026-12-01"})",
                                            R"({"obnizka":{"cena":"9.99","dzien":"2026-12-01","najnizsza":"12.99","procent":"-23%"}})"}
                             << QString();
    // A rise from 0.05 to 1000.00 gives no reduction, so the last line is obnizka null; the key
    // also holds a space.
    QTest::newRow("a rise") << true << "K 2" << 0
                            << QStringList{R"({"cena":"0.05","dzien":"2026-11-03"})",
                                           R"({"cena":"1000.00","dzien":"2026-12-01"})", R"({"obnizka":null})"}
                            << QString();
    // The same 7.00 on two days is listed once: a repeated price is not a new change.
    QTest::newRow("one price") << true << "Ż3" << 0
                               << QStringList{R"({"cena":"7.00","dzien":"2026-11-03"})", R"({"obnizka":null})"}
                               << QString();
    // 590 is only the start of a known barcode; it matches nothing, so lookup is by the whole key.
    QTest::newRow("unknown product") << true << "590" << 1 << QStringList{}
                                     << "nieznany towar: 590 (brak cen w dzienniku Ceny.db)";
    QTest::newRow("no log") << false << "5901234123457" << 1 << QStringList{}
                            << "nieznany towar: 5901234123457 (brak cen w dzienniku Ceny.db)";
}

// markolin-cli ceny KOD: a product's changes and its reduction as JSON lines, read from the
// program directory's log, which it never makes.
void TestCli::cenyTowaru()
{
    QFETCH(bool, dziennik);
    QFETCH(QString, klucz);
    QFETCH(int, kod);
    QFETCH(QStringList, linie);
    QFETCH(QString, blad);
    ProgramTestowy t;
    // The command finds the directory through MARKOLIN_DIR. It is removed right after the command,
    // before a failing QCOMPARE can return and leave it set for later tests.
    qputenv("MARKOLIN_DIR", t.katalog.path().toUtf8());
    if (dziennik) {
        DziennikCen ceny(t.Sciezka(PlikDziennikaCen));
        // Prices are whole hundredths: 1299 is 12.99, 5 is 0.05 and 100000 is 1000.00.
        const std::vector<std::pair<QDate, std::vector<CenaTowaru>>> dni = {
            {QDate(2026, 11, 3), {{"5901234123457", 1299}, {"K 2", 5}, {"Ż3", 700}}},
            {QDate(2026, 11, 20), {{"5901234123457", 1449}}},
            {QDate(2026, 12, 1), {{"5901234123457", 999}, {"K 2", 100000}, {"Ż3", 700}}},
        };
        for (const auto& [dzien, zmiany] : dni)
            QVERIFY(!ceny.Zapisz(zmiany, dzien));
    }
    const WynikCli wynik = WykonajPolecenie({QStringLiteral("ceny"), klucz});
    qunsetenv("MARKOLIN_DIR");
    QCOMPARE(wynik.kod, kod);
    QCOMPARE(wynik.wyjscie.split(u'\n', Qt::SkipEmptyParts), linie);
    QCOMPARE(wynik.blad, blad);
    // In the no-log row this proves the ceny run created no Ceny.db.
    QCOMPARE(QFile::exists(t.Sciezka(PlikDziennikaCen)), dziennik);
}

void TestCli::pomoc()
{
    const WynikCli wynik = WykonajPolecenie({QStringLiteral("--help")});
    QCOMPARE(wynik.kod, 0);
    QVERIFY(wynik.blad.isEmpty());
    QVERIFY2(wynik.wyjscie.contains(QStringLiteral("| ceny KOD")), qPrintable(wynik.wyjscie));
    // Each command must appear twice: after "| " in the usage line, and at a line start indented
    // by two spaces in the list.
    QVERIFY(wynik.wyjscie.contains(QStringLiteral("\n  ceny KOD ")));
    QVERIFY(wynik.wyjscie.contains(QStringLiteral("| kalibracja \"DRUKARKA\" [--przesuniecie X,Y] [--skala SX,SY]")));
    // The kalibracja list entry must also end its line.
    QVERIFY(wynik.wyjscie.contains(QStringLiteral("\n  kalibracja \"DRUKARKA\" [--przesuniecie X,Y] [--skala SX,SY]\n")));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
