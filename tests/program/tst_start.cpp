// The start and end of a run on a temporary program directory: the order of the boxes and the
// log lines, a start with every store present, the "RUN=" argument and the register written at
// the end.
#include "ProgramTestowy.h"
#include "program/Start.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PlikiKrojow.h"

#include <QDir>
#include <QTest>

namespace {

// TekstBledu builds the expected box for a store that could not be read. Only the number in
// parentheses and the path change. pierwszyStart uses 7 for Schematy.cfg, 5 for Opcje.cfg, 9 for
// Grupy.cfg and 11 for Rejestr.plu. The rest, CR LF breaks included, is compared word for word, so
// any change to the reader's message must be made here too.
QString TekstBledu(int numer, const QString& sciezka)
{
    return QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n2-Nie znaleziono "
                          "pliku")
        .arg(numer)
        .arg(sciezka);
}

// A new run on the same directory: a fresh program context, no boxes seen yet.
void NoweUruchomienie(ProgramTestowy& t)
{
    // Clearing the recorded boxes first means later checks on pokazane count only what the new run
    // shows, not the boxes of the run that prepared the files.
    t.komunikaty.pokazane.clear();
    // Replacing the TProgram drops every store held in memory, so the next WczytajMagazyny can
    // only find what was written to the directory.
    t.program = std::make_unique<TProgram>(t.katalog.path(), t.komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pierwszyStart();
    void wszystkiePlikiPoprawne();
    void nazwaSchematu_data();
    void nazwaSchematu();
    void zglosSchemat_data();
    void zglosSchemat();
    void zakonczenieZapisujeRejestr();
    void nieudanyZapisRejestruZgloszony_data();
    void nieudanyZapisRejestruZgloszony();
    void nieudanyZapisRejestruNaKoniec();
};

void TestStart::pierwszyStart()
{
    ProgramTestowy t;
    // The log already holds lines from an earlier run, but they must not appear in the Dziennik
    // expected below, so the log read back holds only this run's entries.
    t.Zapisz(QStringLiteral("Operacje.log"), "linia z poprzedniego uruchomienia\r\nZapiszOpcje-");
    TProgram& p = *t.program;
    // A scheme path left over before the load; the load must clear it, as checked below.
    p.BiezacyPlikZaz = QStringLiteral("/stary.zaz");
    WczytajMagazyny(p);

    // Five boxes come in this order: Schematy.cfg, Opcje.cfg, Grupy.cfg, Rejestr.plu, then the
    // connection file. The last text uses "\n\r" rather than "\r\n" and must match as written.
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList({TekstBledu(7, t.Sciezka(QStringLiteral("Schematy.cfg"))),
                          TekstBledu(5, t.Sciezka(QStringLiteral("Opcje.cfg"))),
                          TekstBledu(9, t.Sciezka(QStringLiteral("Grupy.cfg"))),
                          TekstBledu(11, t.Sciezka(QStringLiteral("Rejestr.plu"))),
                          QStringLiteral("Nie można odczytać danych z pliku \"%1\".\n\rOkreslenie konfiguracji bazy "
                                         "danych jest niemożliwe.")
                              .arg(t.Sciezka(QStringLiteral("dir_baza.cfg")))}));
    // Every box is an error box with the program's title and no owner window.
    for (const Komunikat& k : t.komunikaty.pokazane) {
        QCOMPARE(k.ikona, Ikona::Blad);
        QCOMPARE(k.tytul, QStringLiteral("Markolin SQL 1.04.04"));
        QVERIFY(k.wlasciciel.isNull());
    }
    // No "CzytajOpcje-OK" follows CzytajOpcje here, unlike the run with every store present,
    // because Opcje.cfg was missing.
    QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("CzytajKroje"), QStringLiteral("CzytajOpcje"),
                                        QStringLiteral("CzytajKroje"), QStringLiteral("CzytajRejestr")}));
    QVERIFY(!p.OpcjeWczytane); // the configuration window opens when the main window shows
    // Missing stores leave defaults in memory: selection id 1, pattern 1 active, no groups, an
    // empty register and an empty connection string.
    QCOMPARE(p.Opcje.IdZaznaczenia, 1);
    QVERIFY(p.BazaKrojow.Aktywny(1));
    QCOMPARE(p.BazaGrup.LiczbaGrup, 0);
    QCOMPARE(p.BazaRejestru.LiczbaPozycji, 0);
    QVERIFY(p.CiagPolaczenia.isEmpty());
    QVERIFY(p.BiezacyPlikZaz.isEmpty());
    // Nothing is written at start.
    QCOMPARE(QDir(t.katalog.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Operacje.log")});
}

void TestStart::wszystkiePlikiPoprawne()
{
    ProgramTestowy t;
    {
        TProgram& p = *t.program;
        UstawKrojeDomyslne(p.BazaKrojow);
        // A non-default pattern (3) and price id (2), so a read that silently fell back to
        // defaults fails the comparisons after the restart.
        p.BazaKrojow.krojDomyslny = 3;
        UstawOpcjeDomyslne(p.Opcje);
        p.Opcje.IdCenyWer = 2;
        (void)PrzydzielKroj(p.BazaGrup, QStringLiteral("nabiał"), p.BazaKrojow, t.komunikaty, nullptr);
        p.BazaRejestru.DodajDoRejestru(QStringLiteral("5900001"), 4.1);
        QVERIFY(ZapiszKroje(t.srodowisko(), p.BazaKrojow));
        QVERIFY(ZapiszOpcje(t.srodowisko(), p.Opcje));
        QVERIFY(ZapiszGrupy(t.srodowisko(), p.BazaGrup));
        QVERIFY(ZapiszRejestrPlu(t.srodowisko(), p.BazaRejestru));
        // The connection file is written under an upper-case name with two lines. The run must
        // still find it, and only the first line becomes the connection string.
        t.Zapisz(QStringLiteral("DIR_BAZA.CFG"), "Provider=SQLOLEDB.1;Data Source=Sklep \xa3\xf3\x64\x9f\r\ndruga linia\r\n");
    }
    // From here on, everything comes from the files the writers above produced; nothing survives
    // in memory.
    NoweUruchomienie(t);
    TProgram& p = *t.program;
    WczytajMagazyny(p);

    QVERIFY(t.komunikaty.pokazane.isEmpty());
    // With readable options the log gains "CzytajOpcje-OK" between CzytajOpcje and the second
    // CzytajKroje.
    QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("CzytajKroje"), QStringLiteral("CzytajOpcje"),
                                        QStringLiteral("CzytajOpcje-OK"), QStringLiteral("CzytajKroje"),
                                        QStringLiteral("CzytajRejestr")}));
    QVERIFY(p.OpcjeWczytane);
    QCOMPARE(p.Opcje.IdCenyWer, 2);
    QCOMPARE(p.BazaKrojow.krojDomyslny, 3);
    QCOMPARE(p.BazaGrup.LiczbaGrup, 1);
    QCOMPARE(p.BazaGrup[1].NazwaGrupy, QStringLiteral("NABIAŁ"));
    QCOMPARE(p.BazaGrup[1].KrojGrupy, 3);
    // The entry added before the restart is found again at position 1.
    QCOMPARE(p.BazaRejestru.SzukajWRejestrze(QStringLiteral("5900001")), 1);
    // The raw bytes written after "Sklep " must come back as the Polish text shown, and the second
    // line of the file is dropped.
    QCOMPARE(p.CiagPolaczenia, QStringLiteral("Provider=SQLOLEDB.1;Data Source=Sklep Łódź"));
}

// Rows for NazwaSchematu. Only the first argument counts, and only when it starts with upper-case
// "RUN=" and no leading space. The rest of it is the name, spaces and Polish letters included, and
// it may be empty.
void TestStart::nazwaSchematu_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<bool>("schemat");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("RUN=abc") << QStringList{"RUN=abc"} << true << QStringLiteral("abc");
    QTest::newRow("RUN= with nothing after") << QStringList{"RUN="} << true << QString();
    QTest::newRow("Polish name with a space") << QStringList{"RUN=dzienny łódź"} << true << QStringLiteral("dzienny łódź");
    QTest::newRow("second argument ignored") << QStringList{"RUN=abc", "RUN=def"} << true << QStringLiteral("abc");
    QTest::newRow("lower case run=") << QStringList{"run=abc"} << false << QString();
    QTest::newRow("mixed case Run=") << QStringList{"Run=abc"} << false << QString();
    QTest::newRow("RUN without =") << QStringList{"RUNabc"} << false << QString();
    QTest::newRow("leading space") << QStringList{" RUN=abc"} << false << QString();
    QTest::newRow("only the second is RUN=") << QStringList{"-x", "RUN=abc"} << false << QString();
    QTest::newRow("no arguments") << QStringList{} << false << QString();
}

void TestStart::nazwaSchematu()
{
    QFETCH(QStringList, argumenty);
    QFETCH(bool, schemat);
    QFETCH(QString, nazwa);
    // An empty optional means no scheme was asked for. A present but empty name (row "RUN=") means
    // one was asked for with no name, so has_value is checked before the text.
    const std::optional<QString> wynik = NazwaSchematu(argumenty);
    QCOMPARE(wynik.has_value(), schemat);
    if (schemat)
        QCOMPARE(*wynik, nazwa);
}

// Rows for ZglosSchemat. The name gets ".shm" added and is looked up in the program directory in
// any letter case, and a directory of that name is not found. A name with either kind of
// separator, a "../" step or a device name is refused with a box.
void TestStart::zglosSchemat_data()
{
    QTest::addColumn<QString>("plik"); // made in the program directory; empty for none
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("znaleziony");
    QTest::addColumn<bool>("odrzucony"); // the name was refused with a message
    QTest::newRow("existing scheme") << QStringLiteral("Dzienny.shm") << QStringLiteral("Dzienny") << true << false;
    QTest::newRow("letter case of the file differs") << QStringLiteral("DZIENNY.SHM") << QStringLiteral("Dzienny")
                                                     << true << false;
    QTest::newRow("empty name finds .shm") << QStringLiteral(".shm") << QString() << true << false;
    QTest::newRow("missing file") << QString() << QStringLiteral("Dzienny") << false << false;
    QTest::newRow("a folder, not a file") << QStringLiteral("Dzienny.shm/") << QStringLiteral("Dzienny") << false
                                          << false;
    QTest::newRow("name with a folder") << QStringLiteral("sub/x.shm") << QStringLiteral("sub/x") << false << true;
    QTest::newRow("name with a backslash folder") << QStringLiteral("sub/x.shm") << QStringLiteral("sub\\x") << false
                                                  << true;
    QTest::newRow("name leaving the directory") << QStringLiteral("x.shm") << QStringLiteral("../x") << false << true;
    QTest::newRow("device name") << QString() << QStringLiteral("nul") << false << true;
}

void TestStart::zglosSchemat()
{
    QFETCH(QString, plik);
    QFETCH(QString, nazwa);
    QFETCH(bool, znaleziony);
    QFETCH(bool, odrzucony);
    ProgramTestowy t;
    // A trailing slash marks a row that needs a directory, not a file, under the scheme's name.
    if (plik.endsWith(u'/')) {
        QVERIFY(QDir(t.katalog.path()).mkpath(plik));
    } else if (!plik.isEmpty()) {
        // mkpath makes the file's parent first ("." for a bare name, "sub" for "sub/x.shm") so the
        // nested file can be written.
        QVERIFY(QDir(t.katalog.path()).mkpath(QFileInfo(plik).path()));
        t.Zapisz(plik, "schemat");
    }
    const QString argument = QStringLiteral("RUN=") + nazwa;
    const std::optional<QString> sciezka = ZglosSchemat(*t.program, argument, nazwa);
    QCOMPARE(sciezka.has_value(), znaleziony);
    if (znaleziony)
        QCOMPARE(*sciezka, t.Sciezka(plik));
    // Whether the name is found, missing or refused, the log holds the same three entries: the
    // argument, the name, and "LOAD:" with the path built from the name as given.
    QCOMPARE(t.Dziennik(),
             QStringList({argument, nazwa, QStringLiteral("LOAD:") + t.Sciezka(nazwa + QStringLiteral(".shm"))}));
    QCOMPARE(t.komunikaty.pokazane.size(), odrzucony ? 1 : 0);
    // Only the start of the refusal text is fixed; the reason after the colon differs by row, and
    // the whole text is printed on failure.
    if (odrzucony)
        QVERIFY2(t.komunikaty.Teksty().first().startsWith(QStringLiteral("Nazwa schematu \"") + nazwa
                                                            + QStringLiteral("\" jest niedozwolona: ")),
                 qPrintable(t.komunikaty.Teksty().first()));
}

void TestStart::zakonczenieZapisujeRejestr()
{
    ProgramTestowy t;
    t.program->BazaRejestru.DodajDoRejestru(QStringLiteral("5900001"), 4.1);
    // ZakonczProgram writes the register and logs "ProgramEND" before the save result.
    QVERIFY(ZakonczProgram(*t.program));
    QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("ProgramEND"), QStringLiteral("ZapiszRejestrPlu-OK")}));
    const QByteArray b = t.Czytaj(QStringLiteral("Rejestr.plu"));
    // The register file has a fixed size of 2,600,008 bytes, here with a single entry.
    QCOMPARE(b.size(), 2'600'008);
    // The int32 at offset 2,600,000 is 1 after one entry was added; the entry's text starts at
    // offset 0 and its price is at offset 24.
    QCOMPARE(Int32W(b, 2'600'000), 1);
    QCOMPARE(TekstW(b, 0), QByteArray("5900001"));
    QCOMPARE(DoubleW(b, 24), 4.1);
}

void TestStart::nieudanyZapisRejestruNaKoniec()
{
    ProgramTestowy t;
    // A directory named Rejestr.plu makes the write fail.
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("Rejestr.plu")));
    // The failure shows only in the result and in a "ZapiszRejestrPlu-" entry without "OK". No box
    // is shown and the directory stays.
    QVERIFY(!ZakonczProgram(*t.program));
    QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("ProgramEND"), QStringLiteral("ZapiszRejestrPlu-")}));
    QVERIFY(QFileInfo(t.Sciezka(QStringLiteral("Rejestr.plu"))).isDir());
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

void TestStart::nieudanyZapisRejestruZgloszony_data()
{
    // Rows for whether an operator had the main window, which decides between a box and the log.
    QTest::addColumn<bool>("zOperatorem");
    QTest::newRow("po oknie głównym: okno komunikatu") << true;
    QTest::newRow("bez operatora: dziennik") << false;
}

// The register that could not be written at the end is told: in a box to the operator who had
// the main window, else in the log (and on standard error), where no box would be answered.
void TestStart::nieudanyZapisRejestruZgloszony()
{
    QFETCH(bool, zOperatorem);
    ProgramTestowy t;
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("Rejestr.plu")));
    // The WynikZapisu converts to false on failure and carries what ZglosNiezapisanyRejestr turns
    // into text.
    const WynikZapisu zapis = ZakonczProgram(*t.program);
    QVERIFY(!zapis);
    ZglosNiezapisanyRejestr(*t.program, zapis, zOperatorem);
    // The expected text gives the path with native separators. Without an operator the same text
    // is appended to the log entry after simplified(), so its CR LF breaks become single spaces.
    const QString tekst = QStringLiteral("Podczas zapisu do pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n5-Zabroniony "
                                         "dostęp do pliku\r\nRejestr wydruków nie został zapisany: ceny wydrukowane w "
                                         "tym uruchomieniu programu nie zostały zapamiętane.")
                              .arg(QDir::toNativeSeparators(t.Sciezka(QStringLiteral("Rejestr.plu"))));
    if (zOperatorem) {
        QCOMPARE(t.komunikaty.Teksty(), QStringList{tekst});
        QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
        // With an operator the log gets nothing extra; the box alone carries the message.
        QCOMPARE(t.Dziennik(), QStringList({QStringLiteral("ProgramEND"), QStringLiteral("ZapiszRejestrPlu-")}));
    } else {
        QVERIFY(t.komunikaty.pokazane.isEmpty());
        QCOMPARE(t.Dziennik(),
                 QStringList({QStringLiteral("ProgramEND"), QStringLiteral("ZapiszRejestrPlu-") + tekst.simplified()}));
    }
}

QTEST_GUILESS_MAIN(TestStart)
#include "tst_start.moc"
