// The connection string: the value it is parsed into, fields read back, the generated strings,
// passwords kept out of the string, how each provider reaches a database client, dir_baza.cfg
// with a password moved to the secret store, the password holder without a store, and the
// cooperation presets' copies.
#include "ProgramTestowy.h"
#include "shopdb/CiagPolaczenia.h"
#include "shopdb/DirBaza.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/SejfWPamieci.h"
#include "shopdb/SterownikBazy.h"
#include "shopdb/TestPolaczenia.h"
#include "shopdb/WzorceWspolpracy.h"

#include "core/Tekst.h"

#include <QElapsedTimer>
#include <QTest>

Q_DECLARE_METATYPE(Wzorzec)

class TestPolaczenie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs these slots in the order declared and feeds each test from the slot named like it
    // with _data. So dirBazaPrzenosiHaslo_data still serves dirBazaPrzenosiHaslo although
    // dirBazaKoniecLinii's pair is declared between them.
    void ciag_data();
    void ciag();
    void pola_data();
    void pola();
    void generowaneCiagi();
    void bezHasla_data();
    void bezHasla();
    void przelozenie_data();
    void przelozenie();
    void dirBazaPrzenosiHaslo_data();
    void dirBazaKoniecLinii_data();
    void dirBazaKoniecLinii();
    void dirBazaPrzenosiHaslo();
    void dirBazaHasloZKluczemWTresci();
    void hasloBezSejfu();
    void bezOperatoraDoDziennika();
    void wzorce_data();
    void wzorce();
    void listaBazBezSerwera();
};

void TestPolaczenie::ciag_data()
{
    QTest::addColumn<QString>("ciag");
    QTest::addColumn<QString>("rodzaj");        // "" when the provider names no known database
    QTest::addColumn<QStringList>("zrodlo");    // ZrodloDanych, Serwer, ZrodloOdbc, PlikBazy
    QTest::addColumn<QStringList>("pola");      // Dostawca, Baza, Uzytkownik, Sterownik
    QTest::addColumn<bool>("tylkoDoOdczytu");
    QTest::addColumn<QString>("haslo");         // HasloZCiagu
    // For SQL Server, Data Source fills both ZrodloDanych and Serwer. The ODBC source and the file
    // stay empty, and an empty Password= gives an empty HasloZCiagu.
    QTest::newRow("SQL Server: Data Source is the server")
        << "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=;Initial Catalog=Firma;Data "
           "Source=KASA\\SQL,1433"
        << "SqlServer" << QStringList{"KASA\\SQL,1433", "KASA\\SQL,1433", "", ""}
        << QStringList{"SQLOLEDB.1", "Firma", "sa", ""} << false << "";
    // The Driver value is trimmed of its blanks and braces before it reaches Sterownik, which only
    // a Driver= key fills.
    QTest::newRow("SQL Server through another driver, named in braces")
        << "Provider=SQLNCLI11;Driver= {ODBC Driver 18 for SQL Server} ;Data Source=s" << "SqlServer"
        << QStringList{"s", "s", "", ""} << QStringList{"SQLNCLI11", "", "", "ODBC Driver 18 for SQL Server"} << false
        << "";
    // The expected values show the preset as an MSDASQL.1 string with a data source and a
    // read-only mode but no catalog.
    QTest::newRow("ODBC: Data Source is the data source, read-only")
        << CiagPresetuOdbc << "Odbc" << QStringList{"Subiekt5", "", "Subiekt5", ""}
        << QStringList{"MSDASQL.1", "", "", ""} << true << "";
    // Mode's value is trimmed and compared in any letter case, so " read " still makes the string
    // read-only.
    QTest::newRow("Mode in another case, with blanks") << "Provider=MSDASQL.1;Data Source=Sklep;Mode= read " << "Odbc"
                                                       << QStringList{"Sklep", "", "Sklep", ""}
                                                       << QStringList{"MSDASQL.1", "", "", ""} << true << "";
    // ZrodloDanych keeps the value with its blanks, while PlikBazy gives the trimmed file name.
    QTest::newRow("SQLite: Data Source is the file") << "Provider=SQLite;Data Source= Sklep.db " << "SQLite"
                                                     << QStringList{" Sklep.db ", "", "", "Sklep.db"}
                                                     << QStringList{"SQLite", "", "", ""} << false << "";
    QTest::newRow("a password in the string is kept apart")
        << "Provider=SQLOLEDB.1;User ID=sa;Password=Tajne1;Data Source=s" << "SqlServer"
        << QStringList{"s", "s", "", ""} << QStringList{"SQLOLEDB.1", "", "sa", ""} << false << "Tajne1";
    // A password runs to the next ';'. So "Data Source=zly User ID=x" is all password, and the
    // later real keys give server "dobry" and user "sa".
    QTest::newRow("a password holding other keys names nothing")
        << "Provider=SQLOLEDB.1;Password=Data Source=zly User ID=x;User ID=sa;Data Source=dobry" << "SqlServer"
        << QStringList{"dobry", "dobry", "", ""} << QStringList{"SQLOLEDB.1", "", "sa", ""} << false
        << "Data Source=zly User ID=x";
    // An unknown provider leaves Rodzaj() empty, yet ZrodloDanych and Dostawca are still read.
    // Serwer stays empty because only SQL Server reads Data Source as a server.
    QTest::newRow("invalid: unknown provider") << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb" << ""
                                               << QStringList{"a.mdb", "", "", ""}
                                               << QStringList{"Microsoft.Jet.OLEDB.4.0", "", "", ""} << false << "";
    QTest::newRow("invalid: empty") << "" << "" << QStringList{"", "", "", ""} << QStringList{"", "", "", ""}
                                    << false << "";
}

// Parsed once into one value: each meaning of "Data Source" under its own name, the text without
// the password otherwise exactly as given.
void TestPolaczenie::ciag()
{
    QFETCH(QString, ciag);
    QFETCH(QString, rodzaj);
    QFETCH(QStringList, zrodlo);
    QFETCH(QStringList, pola);
    QFETCH(bool, tylkoDoOdczytu);
    QFETCH(QString, haslo);
    const TCiagPolaczenia c(ciag);
    const QHash<RodzajBazy, QString> nazwy{
        {RodzajBazy::SqlServer, "SqlServer"}, {RodzajBazy::Odbc, "Odbc"}, {RodzajBazy::SQLite, "SQLite"}};
    // An empty Rodzaj() becomes "", matching the rows that expect no known database.
    QCOMPARE(c.Rodzaj() ? nazwy.value(*c.Rodzaj()) : QString(), rodzaj);
    QCOMPARE(QStringList({c.ZrodloDanych(), c.Serwer(), c.ZrodloOdbc(), c.PlikBazy()}), zrodlo);
    QCOMPARE(QStringList({c.Dostawca(), c.Baza(), c.Uzytkownik(), c.Sterownik()}), pola);
    QCOMPARE(c.TylkoDoOdczytu(), tylkoDoOdczytu);
    QCOMPARE(c.HasloZCiagu(), haslo);
    // The stored text equals the input with only the password value blanked, so spacing and key
    // order survive.
    QCOMPARE(c.Tekst(), BezHasla(ciag));
    // Dropping the password again changes nothing, because Tekst() already held none.
    QVERIFY(c.BezHaslaZCiagu().HasloZCiagu().isEmpty());
    QCOMPARE(c.BezHaslaZCiagu().Tekst(), c.Tekst());
}

void TestPolaczenie::pola_data()
{
    QTest::addColumn<QString>("ciag");
    QTest::addColumn<QStringList>("pola"); // user, password, catalog, server
    // A catalog with a space and non-ASCII letters, and a server with a backslash, come back
    // verbatim.
    QTest::newRow("generated") << "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=;Initial "
                                  "Catalog=Sklep Łódź;Data Source=SERWER\\INSERTGT"
                               << QStringList{"sa", "", "Sklep Łódź", "SERWER\\INSERTGT"};
    // CzytajPola does not look at the provider: an ODBC Data Source still lands in the serwer
    // field.
    QTest::newRow("ODBC preset: no catalog") << CiagPresetuOdbc << QStringList{"", "", "", "Subiekt5"};
    QTest::newRow("Password= then ;") << "User ID=a;Password=;Data Source=s" << QStringList{"a", "", "", "s"};
    // Key names are matched in their exact case, unlike Mode's value in ciag_data, so "user id" is
    // not read.
    QTest::newRow("user id in another case is not the key")
        << "Provider=SQLOLEDB.1;user id=sa;Data Source=s" << QStringList{"", "", "", "s"};
    QTest::newRow("value at the end, no ;") << "Data Source=s;User ID=ja" << QStringList{"ja", "", "", "s"};
    // With duplicate keys the first value is taken and later ones are ignored.
    QTest::newRow("first occurrence wins") << "User ID=a;User ID=b" << QStringList{"a", "", "", ""};
    // The value after "Password=" ends at ';', so the key-like text inside it is the password and
    // never the server.
    QTest::newRow("a password holding a key names no server")
        << "User ID=a;Password=Data Source=zly;Data Source=s" << QStringList{"a", "Data Source=zly", "", "s"};
    QTest::newRow("empty string") << "" << QStringList{"", "", "", ""};
}

void TestPolaczenie::pola()
{
    QFETCH(QString, ciag);
    QFETCH(QStringList, pola);
    // CzytajPola is the lighter reader: four fields, with no provider or kind of database.
    const PolaPolaczenia p = CzytajPola(ciag);
    QCOMPARE(QStringList({p.uzytkownik, p.haslo, p.baza, p.serwer}), pola);
}

void TestPolaczenie::generowaneCiagi()
{
    // Designated initializers must follow PolaPolaczenia's declaration order: uzytkownik, haslo,
    // baza, serwer.
    const PolaPolaczenia pola{.uzytkownik = "sa", .haslo = "tajne", .baza = "Firma", .serwer = "KOMPUTER\\SQL"};
    // The generated string always carries an empty Password= and Persist Security Info=False, so
    // "tajne" never reaches the text.
    QCOMPARE(GenerujCiagInicjujacy(pola), QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;"
                                                         "Password=;Initial Catalog=Firma;Data Source=KOMPUTER\\SQL"));
    // The same string without Initial Catalog, since listing a server's databases needs no
    // catalog.
    QCOMPARE(CiagListyBaz(pola), QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=;"
                                                "Data Source=KOMPUTER\\SQL"));
    // Reading the generated string back gives the same user, catalog and server, with no password.
    const PolaPolaczenia wstecz = CzytajPola(GenerujCiagInicjujacy(pola));
    QCOMPARE(QStringList({wstecz.uzytkownik, wstecz.baza, wstecz.serwer}), QStringList({"sa", "Firma", "KOMPUTER\\SQL"}));
    QVERIFY(wstecz.haslo.isEmpty());
}

void TestPolaczenie::bezHasla_data()
{
    QTest::addColumn<QString>("ciag");
    QTest::addColumn<QString>("wynik");
    // Only the value between "Password=" and the next ';' is removed; the key stays.
    QTest::newRow("middle") << "User ID=sa;Password=Tajne1;Data Source=s" << "User ID=sa;Password=;Data Source=s";
    QTest::newRow("end") << "User ID=sa;Password=Tajne1" << "User ID=sa;Password=";
    // Every occurrence of the key is blanked, not just the first.
    QTest::newRow("twice") << "Password=a;X=1;Password=b;Y=2" << "Password=;X=1;Password=;Y=2";
    QTest::newRow("already empty") << "Password=;Data Source=s" << "Password=;Data Source=s";
    // With no Password= key the string is returned unchanged.
    QTest::newRow("no password key") << "Data Source=s" << "Data Source=s";
}

void TestPolaczenie::bezHasla()
{
    QFETCH(QString, ciag);
    QFETCH(QString, wynik);
    QCOMPARE(BezHasla(ciag), wynik);
}

void TestPolaczenie::przelozenie_data()
{
    QTest::addColumn<QString>("ciag");
    QTest::addColumn<QString>("sterownik");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("uzytkownik");
    QTest::addColumn<QString>("opcje");
    // Every translation onto the QODBC driver carries this login timeout in its options.
    const QString czas = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15");
    // With the default FreeTDS driver, "sklep.lan,1433" is split at the comma into SERVER and
    // PORT, and Initial Catalog becomes DATABASE.
    QTest::newRow("SQL Server through FreeTDS, port and instance")
        << "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=;Initial Catalog=Firma;Data "
           "Source=sklep.lan,1433"
        << "QODBC" << "DRIVER={FreeTDS};SERVER=sklep.lan;PORT=1433;DATABASE=Firma" << "sa" << czas;
    QTest::newRow("SQL Server on this computer") << "Provider=SQLOLEDB;Data Source=(local)\\INSERTGT;User ID=sa"
                                                 << "QODBC" << "DRIVER={FreeTDS};SERVER=127.0.0.1\\INSERTGT" << "sa" << czas;
    // A Driver= key replaces FreeTDS, and then the comma stays inside SERVER. The trailing "B"
    // with no '=' adds nothing, and the missing User ID gives an empty user.
    QTest::newRow("a Driver= key names another ODBC driver")
        << "Provider=SQLOLEDB.1;Driver={ODBC Driver 18 for SQL Server};Data Source=10.0.0.5,1433;Initial Catalog=A;B"
        << "QODBC" << "DRIVER={ODBC Driver 18 for SQL Server};SERVER=10.0.0.5,1433;DATABASE=A" << "" << czas;
    // Values are quoted ODBC-style. "{x}" has its closing brace doubled and is wrapped in braces,
    // giving "{{x}}}", and " ja " keeps its blanks as "{ ja }".
    QTest::newRow("values with ; and braces are quoted")
        << "Provider=SQLOLEDB.1;Data Source=s;Initial Catalog={x};User ID= ja "
        << "QODBC" << "DRIVER={FreeTDS};SERVER=s;DATABASE={{x}}}" << "{ ja }" << czas;
    // For an ODBC data source the name is just the source, and read-only mode adds
    // SQL_ATTR_ACCESS_MODE to the options.
    QTest::newRow("ODBC data source, read-only")
        << CiagPresetuOdbc << "QODBC" << "Subiekt5" << ""
        << czas + QStringLiteral(";SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
    // A catalog is appended to the data source name as ";DATABASE=B".
    QTest::newRow("ODBC data source with a user and a catalog")
        << "Provider=MSDASQL.1;Persist Security Info=False;User ID=kasjer;Password=;Data Source=Sklep;Initial Catalog=B"
        << "QODBC" << "Sklep;DATABASE=B" << "kasjer" << czas;
    // The file is looked up in the program folder in any letter case. "SKLEP.db" resolves to the
    // Sklep.db written by the test, and SQLite is opened read-only with a 5000 ms busy timeout.
    QTest::newRow("SQLite beside the program, any letter case")
        << "Provider=SQLite;Data Source=SKLEP.db" << "QSQLITE" << "<katalog>/Sklep.db" << ""
        << "QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000";
    // An absolute path is taken as given, not looked up in the program folder.
    QTest::newRow("SQLite with an absolute path") << "Provider=SQLite;Data Source=/srv/sklep.db" << "QSQLITE"
                                                  << "/srv/sklep.db" << ""
                                                  << "QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000";
    QTest::newRow("a password typed into the string names no server")
        << "Provider=SQLOLEDB.1;Password=Data Source=zly;Data Source=dobry;User ID=sa" << "QODBC"
        << "DRIVER={FreeTDS};SERVER=dobry" << "sa" << czas;
    // Each invalid row must give no settings and a non-empty message.
    QTest::newRow("invalid: unknown provider") << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb" << "" << "" << "" << "";
    QTest::newRow("invalid: no provider") << "Data Source=s" << "" << "" << "" << "";
    QTest::newRow("invalid: empty") << "" << "" << "" << "" << "";
    // SQLite with an empty Data Source has no file to open and fails.
    QTest::newRow("invalid: SQLite without a file") << "Provider=SQLite;Data Source=" << "" << "" << "" << "";
}

void TestPolaczenie::przelozenie()
{
    QFETCH(QString, ciag);
    QFETCH(QString, sterownik);
    QFETCH(QString, nazwa);
    QFETCH(QString, uzytkownik);
    QFETCH(QString, opcje);
    ProgramTestowy t;
    // An empty Sklep.db in the test's folder gives the case-insensitive lookup something to find.
    t.Zapisz(QStringLiteral("Sklep.db"), {});
    const PrzelozenieCiagu p = PrzelozCiag(ciag, t.srodowisko().katalog);
    // An empty expected driver marks an invalid row, so only the shape of the failure is checked.
    if (sterownik.isEmpty()) {
        QVERIFY(!p.ustawienia);
        QVERIFY(!p.blad.isEmpty());
        return;
    }
    // On an unexpected failure the message is printed, so the cause shows in the test log.
    QVERIFY2(p.ustawienia, qPrintable(p.blad));
    QCOMPARE(p.ustawienia->sterownik, sterownik);
    // The "<katalog>" placeholder becomes this run's temporary folder, which changes from run to
    // run.
    QCOMPARE(p.ustawienia->nazwaBazy, QString(nazwa).replace(QStringLiteral("<katalog>"), t.katalog.path()));
    QCOMPARE(p.ustawienia->uzytkownik, uzytkownik);
    QCOMPARE(p.ustawienia->opcje, opcje);
}

void TestPolaczenie::dirBazaPrzenosiHaslo_data()
{
    QTest::addColumn<bool>("sejfDostepny");
    QTest::newRow("with a secret store") << true;
    QTest::newRow("without a secret store") << false;
}

void TestPolaczenie::dirBazaPrzenosiHaslo()
{
    QFETCH(bool, sejfDostepny);
    ProgramTestowy t;
    // The password holds non-ASCII bytes and ends at the first ';'. The keyless "12" after it must
    // stay in place, and the second line must be ignored.
    const QByteArray stary =
        "Provider=SQLOLEDB.1;Persist Security Info=True;User ID=kierownik;Password=\xa3\xf3\x64\x9f;12;Initial "
        "Catalog=Sklep;Data Source=KASA\\SQL\r\ndruga linia\r\n";
    t.Zapisz(QStringLiteral("dir_baza.cfg"), stary);
    auto sejf = std::make_unique<SejfWPamieci>();
    sejf->dostepny = sejfDostepny;
    // A reference is kept to inspect the store after ownership moves into hasla, which lives to
    // the end of the test.
    SejfWPamieci& s = *sejf;
    HasloBazy hasla(t.komunikaty, std::move(sejf));
    TCiagPolaczenia ciag;
    QVERIFY(CzytajDirBaza(t.srodowisko(), hasla, ciag));

    const QString bezHasla = QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=kierownik;"
                                            "Password=;12;Initial Catalog=Sklep;Data Source=KASA\\SQL");
    // The string read has the password blanked, the "12" segment kept and the second line dropped.
    QCOMPARE(ciag, bezHasla);
    // The store's name comes from the folder and the password-free string, so it does not depend
    // on the password.
    const QString nazwa = NazwaHasla(t.katalog.path(), ciag);
    // Known for this run either way; without a store the operator is told once.
    QCOMPARE(hasla.Haslo(nazwa), QStringLiteral("Łódź"));
    if (sejfDostepny) {
        // With a store, the password sits in it under that name and no notice is shown.
        QCOMPARE(s.hasla.value(nazwa), QStringLiteral("Łódź"));
        QVERIFY(t.komunikaty.pokazane.isEmpty());
        // Written again without the password, as one line.
        QCOMPARE(t.Czytaj(QStringLiteral("dir_baza.cfg")), Tekst::Do1250(bezHasla) + "\r\n");
    } else {
        // Without a store nothing is stored, and exactly one warning gives the store's reason
        // through TekstBrakuSejfu.
        QVERIFY(s.hasla.isEmpty());
        QCOMPARE(t.komunikaty.pokazane.size(), 1);
        QCOMPARE(t.komunikaty.pokazane.first().tekst, HasloBazy::TekstBrakuSejfu(QStringLiteral("brak usługi sekretów")));
        // The file keeps the only copy of the password there is.
        QCOMPARE(t.Czytaj(QStringLiteral("dir_baza.cfg")), stary);
    }
}

void TestPolaczenie::dirBazaKoniecLinii_data()
{
    QTest::addColumn<QByteArray>("koniec");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR alone") << QByteArray("\r");
    // Whatever the line ending, the value stops at the first CR or LF, so the extra CR in "CR CR
    // LF" never joins the Data Source.
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
}

// The line ends at its first CR or LF, as the writer (which drops them) sees a line: the string
// read is the one written back when the password moves to the store, and reads the same again.
void TestPolaczenie::dirBazaKoniecLinii()
{
    QFETCH(QByteArray, koniec);
    ProgramTestowy t;
    t.Zapisz(QStringLiteral("dir_baza.cfg"),
             "Provider=SQLOLEDB.1;User ID=sa;Password=tajne;Data Source=KASA" + koniec + "druga linia\r\n");
    // The store here is left available, so the password moves out and the file is rewritten.
    HasloBazy hasla(t.komunikaty, std::make_unique<SejfWPamieci>());
    TCiagPolaczenia ciag;
    QVERIFY(CzytajDirBaza(t.srodowisko(), hasla, ciag));
    const QString bezHasla = QStringLiteral("Provider=SQLOLEDB.1;User ID=sa;Password=;Data Source=KASA");
    QCOMPARE(ciag, bezHasla);
    // The rewrite keeps one line ended by CR LF; the second line of the original is gone.
    QCOMPARE(t.Czytaj(QStringLiteral("dir_baza.cfg")), Tekst::Do1250(bezHasla) + "\r\n");
    TCiagPolaczenia ponownie;
    // The second read finds no password in the file and gives the same string, so a rewritten file
    // stays stable.
    QVERIFY(CzytajDirBaza(t.srodowisko(), hasla, ponownie));
    QCOMPARE(ponownie, ciag);
}

// A password that holds the text of another key ("Data Source=") is stored under the name the
// connection later asks for: the name comes from the line without its password.
void TestPolaczenie::dirBazaHasloZKluczemWTresci()
{
    ProgramTestowy t;
    t.Zapisz(QStringLiteral("dir_baza.cfg"),
             "Provider=SQLOLEDB.1;User ID=sa;Password=Data Source=zly;Initial Catalog=Sklep;Data Source=dobry\r\n");
    auto sejf = std::make_unique<SejfWPamieci>();
    SejfWPamieci& s = *sejf;
    HasloBazy hasla(t.komunikaty, std::move(sejf));
    TCiagPolaczenia ciag;
    QVERIFY(CzytajDirBaza(t.srodowisko(), hasla, ciag));
    // The server comes from the real Data Source key, not from the text inside the password.
    QCOMPARE(ciag.Serwer(), QStringLiteral("dobry"));
    const QString nazwa = NazwaHasla(t.katalog.path(), ciag);
    // Exactly one entry is stored, under the name a later lookup builds from the parsed string.
    QCOMPARE(s.hasla.keys(), QStringList{nazwa});
    QCOMPARE(hasla.Haslo(nazwa), QStringLiteral("Data Source=zly"));
}

void TestPolaczenie::hasloBezSejfu()
{
    ProgramTestowy t;
    auto sejf = std::make_unique<SejfWPamieci>();
    sejf->dostepny = false;
    SejfWPamieci& s = *sejf;
    HasloBazy hasla(t.komunikaty, std::move(sejf));
    // With no store and nothing remembered, the lookup gives an empty password.
    QVERIFY(hasla.Haslo(QStringLiteral("a")).isEmpty());
    // Zapamietaj reports false when the store refuses, yet the password is still kept for the run.
    QVERIFY(!hasla.Zapamietaj(QStringLiteral("a"), QStringLiteral("pierwsze")));
    QVERIFY(!hasla.Zapamietaj(QStringLiteral("b"), QStringLiteral("drugie")));
    QCOMPARE(hasla.Haslo(QStringLiteral("a")), QStringLiteral("pierwsze"));
    QCOMPARE(hasla.Haslo(QStringLiteral("b")), QStringLiteral("drugie"));
    // Two refusals still give one warning only.
    QCOMPARE(t.komunikaty.pokazane.size(), 1);
    QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Ostrzezenie);

    // With a store, a password once read is not asked for again.
    s.dostepny = true;
    s.hasla.insert(QStringLiteral("c"), QStringLiteral("trzecie"));
    QCOMPARE(hasla.Haslo(QStringLiteral("c")), QStringLiteral("trzecie"));
    // The read counter stays the same, so the second lookup is answered from memory, not from the
    // store.
    const int odczyty = s.odczyty;
    QCOMPARE(hasla.Haslo(QStringLiteral("c")), QStringLiteral("trzecie"));
    QCOMPARE(s.odczyty, odczyty);
    // An emptied password leaves the store.
    QVERIFY(hasla.Zapamietaj(QStringLiteral("c"), QString()));
    QVERIFY(!s.hasla.contains(QStringLiteral("c")));
}

// A program starts without an operator in front of it (a scheme run, markolin-cli): a password in
// dir_baza.cfg and no secret store give no box that would wait for ever, but a line in the log;
// the run connects with the password, the file keeps it. Once the main window is shown, the
// notice held back is shown once.
void TestPolaczenie::bezOperatoraDoDziennika()
{
    ProgramTestowy t;
    const QByteArray linia = "Provider=MSDASQL.1;User ID=kasjer;Password=Sklep2024;Data Source=Sklep\r\n";
    t.Zapisz(QStringLiteral("dir_baza.cfg"), linia);
    auto sejf = std::make_unique<SejfWPamieci>();
    sejf->dostepny = false;
    TProgram& p = *t.program;
    // The program's own password holder gets a store that refuses, replacing whatever it held.
    p.HasloPolaczenia.UstawSejf(std::move(sejf));
    // The log is cleared so the comparison below sees only this load's lines.
    t.srodowisko().dziennik.Wyczysc();
    QVERIFY(CzytajDirBaza(t.srodowisko(), p.HasloPolaczenia, p.CiagPolaczenia));

    QCOMPARE(t.komunikaty.pokazane.size(), 0);
    const QString tekst = HasloBazy::TekstBrakuSejfu(QStringLiteral("brak usługi sekretów"));
    // The log holds the notice with its whitespace collapsed by simplified(), while the box later
    // shows the full text.
    QCOMPARE(t.Dziennik(), QStringList{tekst.simplified()});
    QCOMPARE(p.HasloPolaczenia.Haslo(NazwaHasla(t.katalog.path(), p.CiagPolaczenia)), QStringLiteral("Sklep2024"));
    // The file is left byte for byte as written, since no other copy of the password exists.
    QCOMPARE(t.Czytaj(QStringLiteral("dir_baza.cfg")), linia);

    // MaOperatora shows the notice held back while no operator was present.
    p.HasloPolaczenia.MaOperatora();
    QCOMPARE(t.komunikaty.Teksty(), QStringList{tekst});
    QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Ostrzezenie);
    // A later refusal adds no second notice, and neither does calling MaOperatora again.
    QVERIFY(!p.HasloPolaczenia.Zapamietaj(QStringLiteral("inne"), QStringLiteral("drugie")));
    p.HasloPolaczenia.MaOperatora();
    QCOMPARE(t.komunikaty.pokazane.size(), 1);
}

void TestPolaczenie::wzorce_data()
{
    QTest::addColumn<Wzorzec>("wzorzec");
    QTest::addColumn<QString>("katalog");
    // Each preset reads its files from its own subfolder under sql/wzorce.
    QTest::newRow("Subiekt GT") << Wzorzec::SubiektGT << "SubiektGT";
    QTest::newRow("PC-Market 7") << Wzorzec::PCMarket7 << "PCM7";
    QTest::newRow("Subiekt 5") << Wzorzec::Subiekt5 << "Subiekt5";
    QTest::newRow("MagresNet") << Wzorzec::MagresNet << "MagresNet";
}

void TestPolaczenie::wzorce()
{
    QFETCH(Wzorzec, wzorzec);
    QFETCH(QString, katalog);
    ProgramTestowy t;
    // The set in "sql/wzorce" (any case); an old copy in "sql" spelled differently; one file of
    // the set missing.
    const QString zrodlo = QStringLiteral("sql/WZORCE/") + katalog + u'/';
    // The folder is made in upper case, so only a case-insensitive lookup of "sql/wzorce" finds
    // it.
    QVERIFY(QDir().mkpath(t.Sciezka(zrodlo)));
    // Each file's content names the file, so every copy can be traced to its source; Tow_Pas.sql
    // is left out of the set.
    for (const QString& plik : PlikiWzorca())
        if (plik != u"Tow_Pas.sql")
            t.Zapisz(zrodlo + plik, "nowy " + plik.toLatin1());
    t.Zapisz(QStringLiteral("sql/TOW_naz.sql"), "stary");
    t.Zapisz(QStringLiteral("sql/Tow_Pas.sql"), "stary pas");

    const KopiaWzorca kopia = KopiujWzorzec(t.srodowisko(), wzorzec);
    // Six files are copied and one is missing. The log then lists one figure per file, 1 for a
    // copy and 0 for the missing one.
    QCOMPARE(kopia.skopiowane, 6);
    QCOMPARE(kopia.brakujace, QStringList{QStringLiteral("Tow_Pas.sql")});
    QVERIFY(kopia.niezapisane.isEmpty());
    QCOMPARE(kopia.zrodlo, t.Sciezka(QStringLiteral("sql/WZORCE/") + katalog));
    QCOMPARE(t.Dziennik(), QStringList({"Kopiuje pliki wzorca do katalogu z zapytaniami.", "1", "1", "1", "1", "1", "1", "0"}));
    // The copy takes the set's spelling, Tow_Naz.sql, and the old copy with another spelling is
    // removed rather than left beside it.
    QCOMPARE(t.Czytaj(QStringLiteral("sql/Tow_Naz.sql")), QByteArray("nowy Tow_Naz.sql"));
    QVERIFY(!QFile::exists(t.Sciezka(QStringLiteral("sql/TOW_naz.sql"))));
    // A file missing from the set leaves the old copy in sql untouched.
    QCOMPARE(t.Czytaj(QStringLiteral("sql/Tow_Pas.sql")), QByteArray("stary pas"));
    QCOMPARE(CzytajOpisWspolpracy(t.srodowisko().katalog), QStringLiteral("nowy Opis.txt"));
    const UstawieniaWzorca pola = PolaWzorca(wzorzec);
    // One preset has no user and a full connection string instead; each of the others has user
    // "sa" and no string.
    QCOMPARE(pola.uzytkownik, wzorzec == Wzorzec::Subiekt5 ? QString() : QStringLiteral("sa"));
    QCOMPARE(pola.ciag.has_value(), wzorzec == Wzorzec::Subiekt5);
}

void TestPolaczenie::listaBazBezSerwera()
{
    // Nothing listens on port 1: FreeTDS reports it at once and the list is not filled. (No SQL
    // Server runs here, so "sp_databases" itself is not run by any test.)
    ProgramTestowy t;
    // The timer bounds the failure: a connect that hangs instead of failing at once fails the test
    // after 20 seconds.
    QElapsedTimer czas;
    czas.start();
    // The listing needs no catalog, so baza is left empty.
    const ListaBaz lista = CzytajListeBaz(t.srodowisko().katalog, {.uzytkownik = "sa", .haslo = "x", .baza = {},
                                                                    .serwer = "127.0.0.1,1"});
    QVERIFY(!lista.ok);
    QVERIFY(lista.nazwy.isEmpty());
    // The message is FreeTDS's own: the SQL Server route reached its ODBC driver.
    QVERIFY2(lista.blad.contains(QStringLiteral("[FreeTDS]")), qPrintable(lista.blad));
    QVERIFY(czas.elapsed() < 20000);
    // IndeksBazy finds a name in any letter case: "sklep" matches "SKLEP" at index 1, and a name
    // not listed gives -1.
    QCOMPARE(IndeksBazy({"Firma", "SKLEP", "magazyn"}, QStringLiteral("sklep")), 1);
    QCOMPARE(IndeksBazy({"Firma"}, QStringLiteral("inna")), -1);
}

// Runs under a QCoreApplication with no GUI. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPolaczenie)
#include "tst_polaczenie.moc"
