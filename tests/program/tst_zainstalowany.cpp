// The installed program: where its files go, the first start that prepares the user's data
// folder, and the demo shop offered there.
#include "ProgramTestowy.h"
#include "program/NowyKatalog.h"
#include "program/PierwszyStart.h"
#include "program/Start.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestZainstalowany : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wyborKatalogu_data();
    void wyborKatalogu();
    void pierwszyStartPrzygotowujeKatalog();
    void istniejacePlikiZostaja();
    void katalogObokProgramuBezZmian();
    void sklepDemo_data();
    void sklepDemo();
};

// Rows for WybierzKatalogPlikow. A non-empty variable wins, with its trailing slash dropped.
// Otherwise the program folder is used when it is writable and is neither /usr nor under it; else
// the user's folder, with uzytkownika true.
void TestZainstalowany::wyborKatalogu_data()
{
    QTest::addColumn<QString>("zmienna");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("zapisywalny");
    QTest::addColumn<QString>("katalog");
    QTest::addColumn<bool>("uzytkownika");
    const QString dane = QStringLiteral("/home/kasia/.local/share/markolin");
    QTest::newRow("MARKOLIN_DIR, folder zapisywalny") << "/srv/sklep" << "/opt/markolin" << true << "/srv/sklep" << false;
    QTest::newRow("MARKOLIN_DIR, program w /usr/bin") << "/srv/sklep/" << "/usr/bin" << false << "/srv/sklep" << false;
    QTest::newRow("folder zapisywalny") << "" << "/home/kasia/markolin/build" << true << "/home/kasia/markolin/build" << false;
    QTest::newRow("folder tylko do odczytu") << "" << "/opt/markolin" << false << dane << true;
    QTest::newRow("/usr/bin, zapisywalny dla roota") << "" << "/usr/bin" << true << dane << true;
    QTest::newRow("/usr/local/bin") << "" << "/usr/local/bin" << true << dane << true;
    QTest::newRow("/usr sam") << "" << "/usr" << true << dane << true;
    // The /usr test goes by path component: "/usrx/bin" is not under /usr.
    QTest::newRow("/usrx, nie /usr") << "" << "/usrx/bin" << true << "/usrx/bin" << false;
    // The path is cleaned before the /usr test, so "/usr/../opt/markolin" becomes "/opt/markolin",
    // which is writable and is used.
    QTest::newRow("/usr/.. to nie /usr") << "" << "/usr/../opt/markolin" << true << "/opt/markolin" << false;
}

void TestZainstalowany::wyborKatalogu()
{
    QFETCH(QString, zmienna);
    QFETCH(QString, folder);
    QFETCH(bool, zapisywalny);
    QFETCH(QString, katalog);
    QFETCH(bool, uzytkownika);
    // The user's folder is the same for every row; only the variable and the program folder
    // decide.
    const KatalogPlikow wybor = WybierzKatalogPlikow({.zmienna = zmienna,
                                                      .folderProgramu = folder,
                                                      .folderZapisywalny = zapisywalny,
                                                      .folderUzytkownika = "/home/kasia/.local/share/markolin"});
    QCOMPARE(wybor.sciezka, katalog);
    QCOMPARE(wybor.uzytkownika, uzytkownika);
}

// The first start in the user's data folder: the stores and presets are there before they are
// read, so the only box is the one of the missing dir_baza.cfg, and "Plik PDF" prints.
void TestZainstalowany::pierwszyStartPrzygotowujeKatalog()
{
    ProgramTestowy t;
    const QString katalog = t.Sciezka(QStringLiteral("nowy/markolin"));
    // true marks the user's folder, so the nested folder and its stores are created; 3 ends up as
    // Drukarka in the options written. nullopt means success.
    QCOMPARE(PrzygotujKatalogUzytkownika({katalog, true}, 3), std::nullopt);
    TProgram p(katalog, t.komunikaty);
    WczytajMagazyny(p);

    // Only the connection file is missing, so it gives the only box.
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("Nie można odczytać danych z pliku \"%1\".\n\rOkreslenie konfiguracji bazy "
                                        "danych jest niemożliwe.")
                             .arg(katalog + QStringLiteral("/dir_baza.cfg"))});
    QVERIFY(p.OpcjeWczytane);
    QCOMPARE(p.Opcje.Drukarka, 3);
    QVERIFY(p.BazaKrojow.Aktywny(1));
    QCOMPARE(p.BazaGrup.LiczbaGrup, 0);
    QCOMPARE(p.BazaRejestru.LiczbaPozycji, 0);
    // One preset file from each of four sets is checked, under the lower-case sql/wzorce path.
    for (const QString& zestaw : QStringList{"SubiektGT", "PCM7", "Subiekt5", "MagresNet"})
        QVERIFY2(QFile::exists(katalog + QStringLiteral("/sql/wzorce/%1/Tow_Naz.sql").arg(zestaw)), qPrintable(zestaw));
}

// A later start keeps what the shop has: edited stores, and a damaged one too, which the start
// reads and reports instead of quietly replacing it with factory values.
void TestZainstalowany::istniejacePlikiZostaja()
{
    ProgramTestowy t;
    const QByteArray krotkie("za krótki plik opcji");
    // A short "opcje.cfg" in lower case. Preparing the folder neither adds "Opcje.cfg" beside it
    // nor rewrites it, so an existing store is found in any letter case and kept as it is.
    t.Zapisz(QStringLiteral("opcje.cfg"), krotkie);
    QCOMPARE(PrzygotujKatalogUzytkownika({t.katalog.path(), true}, 0), std::nullopt);
    QCOMPARE(t.Czytaj(QStringLiteral("opcje.cfg")), krotkie);
    QVERIFY(!QFile::exists(t.Sciezka(QStringLiteral("Opcje.cfg"))));
    // The register was missing, so the first call created it with content.
    const QByteArray rejestr = t.Czytaj(QStringLiteral("Rejestr.plu"));
    QVERIFY(!rejestr.isEmpty());

    // The register cut to 100 bytes is then kept unchanged by a second preparation.
    t.Zapisz(QStringLiteral("Rejestr.plu"), rejestr.left(100));
    QCOMPARE(PrzygotujKatalogUzytkownika({t.katalog.path(), true}, 0), std::nullopt);
    QCOMPARE(t.Czytaj(QStringLiteral("Rejestr.plu")).size(), 100);
}

// Beside the executable or in MARKOLIN_DIR the start stays as it was: the missing stores are
// reported, nothing is written.
void TestZainstalowany::katalogObokProgramuBezZmian()
{
    ProgramTestowy t;
    // false marks a folder beside the executable or from the variable: nothing is created there.
    QCOMPARE(PrzygotujKatalogUzytkownika({t.katalog.path(), false}, 0), std::nullopt);
    QVERIFY(QDir(t.katalog.path()).isEmpty());
}

void TestZainstalowany::sklepDemo_data()
{
    // Rows for ZaproponujSklepDemo. The question is asked only in the user's folder with no
    // dir_baza.cfg, and it defaults to "Tak". An error from the creator gives an error box.
    QTest::addColumn<bool>("uzytkownika");
    QTest::addColumn<bool>("dirBaza");
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<bool>("pytanie");
    QTest::addColumn<bool>("utworzony");
    QTest::addColumn<QString>("komunikat");
    const QString gotowy = TekstGotowegoSklepuDemo();
    QTest::newRow("Tak") << true << false << QList<Odpowiedz>{Odpowiedz::Tak} << "" << true << true << gotowy;
    QTest::newRow("bez odpowiedzi: Tak") << true << false << QList<Odpowiedz>{} << "" << true << true << gotowy;
    QTest::newRow("Nie") << true << false << QList<Odpowiedz>{Odpowiedz::Nie} << "" << true << false << "";
    QTest::newRow("nie udało się") << true << false << QList<Odpowiedz>{Odpowiedz::Tak} << "dysk pełny" << true
                                   << false << "Nie można przygotować sklepu demonstracyjnego: dysk pełny";
    // DIR_BAZA.CFG in upper case still counts as present, so no question is asked.
    QTest::newRow("jest dir_baza.cfg") << true << true << QList<Odpowiedz>{} << "" << false << false << "";
    QTest::newRow("katalog obok programu") << false << false << QList<Odpowiedz>{} << "" << false << false << "";
}

void TestZainstalowany::sklepDemo()
{
    QFETCH(bool, uzytkownika);
    QFETCH(bool, dirBaza);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(QString, blad);
    QFETCH(bool, pytanie);
    QFETCH(bool, utworzony);
    QFETCH(QString, komunikat);
    ProgramTestowy t;
    if (dirBaza)
        t.Zapisz(QStringLiteral("DIR_BAZA.CFG"), "Provider=SQLite;Data Source=sklep.db\r\n");
    for (Odpowiedz o : odpowiedzi)
        t.komunikaty.odpowiedzi.enqueue(o);
    QStringList katalogi;
    // utworz records the directory it is asked for and returns blad as the error text when blad is
    // not empty.
    const auto utworz = [&](const QString& katalog) -> std::optional<QString> {
        katalogi << katalog;
        return blad.isEmpty() ? std::nullopt : std::optional<QString>(blad);
    };

    // The result is true only when the creator ran and returned no error.
    QCOMPARE(ZaproponujSklepDemo(t.komunikaty, {t.katalog.path(), uzytkownika}, utworz), utworzony);

    // The creator is called only when the question was asked and answered "Tak" or left on its
    // default.
    QCOMPARE(katalogi, pytanie && (odpowiedzi.isEmpty() || odpowiedzi.first() == Odpowiedz::Tak)
                           ? QStringList{t.katalog.path()} : QStringList{});
    // The box count is the question plus one result box, the ready text or the error; with no
    // question, none.
    QCOMPARE(t.komunikaty.pokazane.size(), int(pytanie) + int(!komunikat.isEmpty()));
    if (!pytanie)
        return;
    const Komunikat& p = t.komunikaty.pokazane.first();
    QCOMPARE(p.tytul, QStringLiteral("Sklep demonstracyjny"));
    QVERIFY(p.tekst.startsWith(
        QStringLiteral("Czy przygotować sklep demonstracyjny, aby zobaczyć przykładowe cenówki?")));
    QCOMPARE(p.ikona, Ikona::Pytanie);
    QCOMPARE(p.przyciski, Przyciski::TakNie);
    QCOMPARE(p.domyslna, Odpowiedz::Tak);
    if (!komunikat.isEmpty()) {
        QCOMPARE(t.komunikaty.pokazane.last().tekst, komunikat);
        // The result box is informational on success and an error on failure.
        QCOMPARE(t.komunikaty.pokazane.last().ikona, blad.isEmpty() ? Ikona::Informacja : Ikona::Blad);
    }
}

QTEST_GUILESS_MAIN(TestZainstalowany)
#include "tst_zainstalowany.moc"
