// The configuration window: the checks of OK and what it saves, the presets copying their
// template sets, "Generuj ciąg inicjający", and "Testuj połączenie" from the window against a
// SQLite shop and the private PostgreSQL server, with the password afterwards in no file; a
// dir_baza.cfg line that the window did not change is saved as it was read.
#include "NapisyWidoczne.h"
#include "SerweryTestowe.h"
#include "SklepOkien.h"

#include "core/PlikiMagazynow.h"
#include "core/Tekst.h"
#include "program/Start.h"
#include "shopdb/okna/fKonfImp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString TekstNiepoprawny = QStringLiteral("Test połączenia i konfiguracji zapytań NIEPOPRAWNY.");
const QString TekstPoprawny =
    QStringLiteral("Test połączenia i konfiguracji zapytań poprawny.\r\nCzy zapisać konfiguracje połączenia?");

// The window opened with Konfiguruj; `dzialaj` runs on it once it is shown and must close it.
bool Konfiguruj(TformKonfig& okno, const std::function<void()>& dzialaj)
{
    QTimer::singleShot(0, [&okno, dzialaj] {
        dzialaj();
        if (okno.isVisible())
            okno.reject();
    });
    return okno.Konfiguruj();
}

} // namespace

class TestOknaKonfiguracji : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void okSprawdzaIZapisuje();
    void okBezZapisuOpcji();
    void domyslne();
    void wzorce();
    void generujCiag();
    void listaBaz();
    void testPolaczenia_data();
    void testPolaczenia();
    void liniaBezZmian_data();
    void liniaBezZmian();

private:
    PostgresTestowy pg_;
};

void TestOknaKonfiguracji::initTestCase()
{
    QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
}

// A letter in "wycinaj od znaku" keeps the window on "Ogólne" with that field focused and the
// options unchanged; correct values are copied into the options and saved in Opcje.cfg.
void TestOknaKonfiguracji::okSprawdzaIZapisuje()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    TformKonfig okno(t.srodowisko(), t.program->Opcje, t.program->CiagPolaczenia, t.program->HasloPolaczenia);
    QWidget* fokus = nullptr;
    int zakladka = -1;
    QStringList bledyNapisow;
    const bool ok = Konfiguruj(okno, [&] {
        auto* strony = Znajdz<QTabWidget>(okno, "PageControl1");
        QCOMPARE(strony->count(), 3);
        QCOMPARE(strony->tabText(2), QStringLiteral("Spisownik"));
        bledyNapisow = UcieteNapisy(okno);
        for (int i = 0; i < strony->count(); ++i) {
            strony->setCurrentIndex(i);
            Zrzut(okno, QStringLiteral("konfiguracja-%1").arg(i));
        }
        auto* wycinaj = Znajdz<QCheckBox>(okno, "chbWycinajPLU");
        wycinaj->setChecked(false);
        QVERIFY(!Znajdz<QLineEdit>(okno, "eWycinajOd")->isEnabled());
        wycinaj->setChecked(true);
        QVERIFY(Znajdz<QLineEdit>(okno, "eWycinajOd")->isEnabled());
        Znajdz<QLineEdit>(okno, "eWycinajOd")->setText(QStringLiteral("x1"));
        Znajdz<QCheckBox>(okno, "chbCena3WEuro")->setChecked(true);
        Znajdz<QPushButton>(okno, "bOk")->click();
        fokus = okno.focusWidget();
        zakladka = strony->currentIndex();
        QVERIFY(okno.isVisible());
        QVERIFY(!t.program->Opcje.Cena3WEuro);
        Znajdz<QLineEdit>(okno, "eWycinajOd")->setText(QStringLiteral("3"));
        Znajdz<QLineEdit>(okno, "eWycinajDo")->setText(QStringLiteral("5"));
        Znajdz<QComboBox>(okno, "cbIdCenyWer")->setCurrentIndex(2);
        Znajdz<QComboBox>(okno, "cbSpisownikPort")->setCurrentIndex(19);
        Znajdz<QPushButton>(okno, "bOk")->click();
    });
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QVERIFY(ok);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{QStringLiteral("\"x1\" nie jest poprawną wartością liczbową.")});
    QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(zakladka, 0);
    QCOMPARE(fokus, Znajdz<QLineEdit>(okno, "eWycinajOd"));
    const TOpcje& o = t.program->Opcje;
    QVERIFY(o.Cena3WEuro);
    QCOMPARE(o.IdCenyWer, 3);
    QCOMPARE(o.WycinajOd, 3);
    QCOMPARE(o.WycinajIlosc, 5);
    const TOpcje zapisane = TOpcje::ZBajtow(t.Czytaj(QStringLiteral("Opcje.cfg")));
    QVERIFY(zapisane.Cena3WEuro);
    QCOMPARE(zapisane.IdCenyWer, 3);
    QCOMPARE(zapisane.SpisownikPort, o.SpisownikPort);

    // Anuluj copies nothing.
    Konfiguruj(okno, [&] {
        Znajdz<QCheckBox>(okno, "chbCena3WEuro")->setChecked(false);
        Znajdz<QPushButton>(okno, "bAnuluj")->click();
    });
    QVERIFY(t.program->Opcje.Cena3WEuro);
}

// Options that cannot be written are told (the closing log line stays unfinished); the window
// closes and they hold until the end of the run.
void TestOknaKonfiguracji::okBezZapisuOpcji()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("Opcje.cfg/w")));
    TformKonfig okno(t.srodowisko(), t.program->Opcje, t.program->CiagPolaczenia, t.program->HasloPolaczenia);
    const bool ok = Konfiguruj(okno, [&] {
        Znajdz<QCheckBox>(okno, "chbCena3WEuro")->setChecked(true);
        Znajdz<QPushButton>(okno, "bOk")->click();
    });
    QVERIFY(ok);
    QVERIFY(t.program->Opcje.Cena3WEuro);
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("Podczas zapisu do pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n5-Zabroniony "
                                        "dostęp do pliku\r\nOpcje obowiązują do końca pracy programu, ale nie zostały "
                                        "zapisane.")
                             .arg(QDir::toNativeSeparators(t.Sciezka(QStringLiteral("Opcje.cfg"))))});
    QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(t.komunikaty.pokazane[0].wlasciciel.data(), &okno);
    QCOMPARE(t.Dziennik().last(), QStringLiteral("ZapiszOpcje-"));
}

void TestOknaKonfiguracji::domyslne()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    t.program->Opcje.WycinajPLU = false;
    TformKonfig okno(t.srodowisko(), t.program->Opcje, t.program->CiagPolaczenia, t.program->HasloPolaczenia);
    bool poNie = true;
    bool poTak = false;
    t.komunikaty.odpowiedzi << Odpowiedz::Nie << Odpowiedz::Tak;
    Konfiguruj(okno, [&] {
        Znajdz<QPushButton>(okno, "bDomyslne")->click();
        poNie = Znajdz<QCheckBox>(okno, "chbWycinajPLU")->isChecked();
        Znajdz<QPushButton>(okno, "bDomyslne")->click();
        poTak = Znajdz<QCheckBox>(okno, "chbWycinajPLU")->isChecked();
    });
    QVERIFY(!poNie);
    QVERIFY(poTak);
    QCOMPARE(t.komunikaty.pokazane[0].tekst, QStringLiteral("Czy ustawić domyslne opcje programu?"));
    QCOMPARE(t.komunikaty.pokazane[0].domyslna, Odpowiedz::Nie);
}

// A preset copies its set in order, logging "1" or "0" per file, and tells the operator which
// files it could not copy; Subiekt 5 answered No keeps the fields and still copies its set; a set
// that is not there changes nothing in "SQL" and says so; the description follows the installed
// set.
void TestOknaKonfiguracji::wzorce()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    const QStringList pliki = {"Opis.txt", "Dok.sql", "Dok_Tow.sql", "Tow_Grup.sql", "Tow_Kod.sql", "Tow_Naz.sql"};
    QDir().mkpath(t.Sciezka(QStringLiteral("SQL/wzorce/SubiektGT")));
    QDir().mkpath(t.Sciezka(QStringLiteral("SQL/wzorce/Subiekt5")));
    for (const QString& plik : pliki) // Tow_Pas.sql missing from the set
        t.Zapisz(QStringLiteral("SQL/wzorce/SubiektGT/") + plik, "GT " + plik.toLatin1());
    t.Zapisz(QStringLiteral("SQL/wzorce/Subiekt5/Opis.txt"), "Subiekt 5 przez ODBC");
    t.Zapisz(QStringLiteral("SQL/tow_naz.sql"), "stary");
    TformKonfig okno(t.srodowisko(), t.program->Opcje, t.program->CiagPolaczenia, t.program->HasloPolaczenia);
    QString opisGT;
    QString opis5;
    QString ciag;
    QString uzytkownik;
    t.komunikaty.odpowiedzi << Odpowiedz::Ok << Odpowiedz::Nie; // the GT set's missing file, then No
    Konfiguruj(okno, [&] {
        Znajdz<QLineEdit>(okno, "eUser")->setText(QStringLiteral("kasa"));
        Znajdz<QAction>(okno, "miSubiektGT")->trigger();
        opisGT = Znajdz<QPlainTextEdit>(okno, "mOpisWspolpracy")->toPlainText();
        QCOMPARE(Znajdz<QLineEdit>(okno, "eUser")->text(), QStringLiteral("sa"));
        Znajdz<QLineEdit>(okno, "eUser")->setText(QStringLiteral("kasa"));
        Znajdz<QAction>(okno, "miSubiekt5")->trigger();
        opis5 = Znajdz<QPlainTextEdit>(okno, "mOpisWspolpracy")->toPlainText();
        ciag = Znajdz<QLineEdit>(okno, "eConnectionString")->text();
        uzytkownik = Znajdz<QLineEdit>(okno, "eUser")->text();
    });
    QCOMPARE(opisGT, QStringLiteral("GT Opis.txt"));
    QCOMPARE(opis5, QStringLiteral("Subiekt 5 przez ODBC"));
    QCOMPARE(uzytkownik, QStringLiteral("kasa"));
    QVERIFY(ciag.isEmpty());
    const QString wzorce = QDir::toNativeSeparators(t.Sciezka(QStringLiteral("SQL/wzorce")));
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList({QStringLiteral("Skopiowano tylko 6 z 7 plików zestawu zapytań \"Subiekt GT\".\r\nBrak plików "
                                         "w katalogu:\r\n%1/SubiektGT\r\nTow_Pas.sql")
                              .arg(wzorce),
                          QStringLiteral("Czy ustawić domyślny ciąg inicjujący połączenie z bazą Subiekta 5 przez "
                                         "sterownik ODBC?"),
                          QStringLiteral("Skopiowano tylko 1 z 7 plików zestawu zapytań \"Subiekt 5 (ODBC)\".\r\nBrak "
                                         "plików w katalogu:\r\n%1/Subiekt5\r\nDok.sql, Dok_Tow.sql, Tow_Grup.sql, "
                                         "Tow_Kod.sql, Tow_Naz.sql, Tow_Pas.sql")
                              .arg(wzorce)}));
    QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    QStringList dziennik = t.Dziennik();
    const QString kopiuje = QStringLiteral("Kopiuje pliki wzorca do katalogu z zapytaniami.");
    const qsizetype gt = dziennik.indexOf(kopiuje);
    QVERIFY(gt >= 0);
    QCOMPARE(dziennik.mid(gt + 1, 7), QStringList({"1", "1", "1", "1", "1", "1", "0"}));
    QCOMPARE(dziennik.mid(dziennik.indexOf(kopiuje, gt + 1) + 1, 7), QStringList({"1", "0", "0", "0", "0", "0", "0"}));
    // The copy replaced the old file whatever its letter case.
    QStringList wSql = QDir(t.Sciezka(QStringLiteral("SQL"))).entryList(QDir::Files);
    QCOMPARE(wSql.filter(QStringLiteral("naz"), Qt::CaseInsensitive), QStringList{QStringLiteral("Tow_Naz.sql")});
    QCOMPARE(t.Czytaj(QStringLiteral("SQL/Tow_Naz.sql")), QByteArray("GT Tow_Naz.sql"));

    // Yes: the ODBC string and an empty user.
    t.komunikaty.odpowiedzi << Odpowiedz::Tak;
    Konfiguruj(okno, [&] {
        Znajdz<QAction>(okno, "miSubiekt5")->trigger();
        ciag = Znajdz<QLineEdit>(okno, "eConnectionString")->text();
        uzytkownik = Znajdz<QLineEdit>(okno, "eUser")->text();
    });
    QCOMPARE(ciag, QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=Subiekt5;Mode=Read"));
    QVERIFY(uzytkownik.isEmpty());

    // No MagresNet set at all: nothing copied, the queries in "SQL" stay, the operator is told.
    t.komunikaty.pokazane.clear();
    const QByteArray przed = t.Czytaj(QStringLiteral("SQL/Tow_Naz.sql"));
    Konfiguruj(okno, [&] {
        Znajdz<QAction>(okno, "miMagresNet")->trigger();
        opisGT = Znajdz<QPlainTextEdit>(okno, "mOpisWspolpracy")->toPlainText();
    });
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("Nie skopiowano zestawu zapytań \"MagresNet\": zapytania w katalogu SQL nie "
                                        "zostały zmienione.\r\nBrak zestawu w katalogu:\r\n%1/MagresNet")
                             .arg(wzorce)});
    QCOMPARE(t.Czytaj(QStringLiteral("SQL/Tow_Naz.sql")), przed);
    QCOMPARE(opisGT, QStringLiteral("Subiekt 5 przez ODBC"));
}

// The generated string has the fields as typed, and never the password.
void TestOknaKonfiguracji::generujCiag()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    t.Zapisz(QStringLiteral("dir_baza.cfg"), QByteArray());
    TformKonfig okno(t.srodowisko(), t.program->Opcje, t.program->CiagPolaczenia, t.program->HasloPolaczenia);
    QString ciag;
    Konfiguruj(okno, [&] {
        QCOMPARE(Znajdz<QLineEdit>(okno, "eUser")->text(), QStringLiteral("sa"));
        Znajdz<QLineEdit>(okno, "eServer")->setText(QStringLiteral("KASA\\SQLEXPRESS"));
        Znajdz<QComboBox>(okno, "cbBaza")->setEditText(QStringLiteral("Sklep"));
        Znajdz<QLineEdit>(okno, "ePassword")->setText(QStringLiteral("tajne"));
        Znajdz<QPushButton>(okno, "Button2")->click();
        ciag = Znajdz<QLineEdit>(okno, "eConnectionString")->text();
    });
    QCOMPARE(ciag, QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=;Initial "
                                  "Catalog=Sklep;Data Source=KASA\\SQLEXPRESS"));
}

// The database list is asked of SQL Server only when the operator enters the list: a server that
// cannot be reached (here not even its ODBC driver) gives the database client's message and
// leaves the list as it was; another provider is not asked.
void TestOknaKonfiguracji::listaBaz()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    TformKonfig okno(t.srodowisko(), t.program->Opcje, t.program->CiagPolaczenia, t.program->HasloPolaczenia);
    QStringList poSqlite;
    QStringList poSerwerze;
    QString tekstListy;
    Konfiguruj(okno, [&] {
        Znajdz<QTabWidget>(okno, "PageControl1")->setCurrentIndex(1);
        QApplication::setActiveWindow(&okno);
        auto* lista = Znajdz<QComboBox>(okno, "cbBaza");
        lista->setEditText(QStringLiteral("Sklep"));
        Znajdz<QLineEdit>(okno, "eServer")->setText(QStringLiteral("127.0.0.1"));
        Znajdz<QLineEdit>(okno, "eConnectionString")->setText(QStringLiteral("Provider=SQLite;Data Source=Sklep.db"));
        lista->setFocus(Qt::TabFocusReason);
        poSqlite = t.komunikaty.Teksty();
        Znajdz<QLineEdit>(okno, "eUser")->setFocus(Qt::TabFocusReason);
        Znajdz<QLineEdit>(okno, "eConnectionString")->clear();
        lista->setFocus(Qt::TabFocusReason);
        poSerwerze = t.komunikaty.Teksty();
        tekstListy = lista->currentText();
    });
    QVERIFY(poSqlite.isEmpty());
    QCOMPARE(poSerwerze.size(), 1);
    QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(tekstListy, QStringLiteral("Sklep"));
}

void TestOknaKonfiguracji::testPolaczenia_data()
{
    KolumnaSerwera();
    QTest::addColumn<bool>("poprawny");
    DlaSerwerow(QStringLiteral("correct"), [](QTestData& w) { w << true; });
    DlaSerwerow(QStringLiteral("broken"), [](QTestData& w) { w << false; });
}

// From the window: a correct test asks the question and, on Yes, saves dir_baza.cfg without the
// password, which is then in no file of the program directory; a broken one says NIEPOPRAWNY
// and saves nothing.
void TestOknaKonfiguracji::testPolaczenia()
{
    QFETCH(RodzajSerwera, serwer);
    QFETCH(bool, poprawny);
    SklepTestowy s(serwer, &pg_);
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    TProgram& p = s.program();
    UstawOpcjeDomyslne(p.Opcje);
    const QString ciag = p.CiagPolaczenia;
    const QString haslo = serwer == RodzajSerwera::PostgreSQL ? pg_.Haslo() : QString();
    p.CiagPolaczenia.clear();
    s.t.Zapisz(QStringLiteral("dir_baza.cfg"), QByteArray());
    if (!poprawny)
        s.ZapiszSzablon(QStringLiteral("Tow_Kod.sql"), "SELECT nie_ma FROM towary");
    TformKonfig okno(p.srodowisko, p.Opcje, p.CiagPolaczenia, p.HasloPolaczenia);
    s.t.komunikaty.odpowiedzi << Odpowiedz::Tak;
    QString poTescie;
    Konfiguruj(okno, [&] {
        Znajdz<QLineEdit>(okno, "eConnectionString")->setText(ciag);
        Znajdz<QLineEdit>(okno, "ePassword")->setText(haslo);
        Znajdz<QPushButton>(okno, "Button1")->click();
        poTescie = Znajdz<QLineEdit>(okno, "eConnectionString")->text();
    });
    const QByteArray dirBaza = s.t.Czytaj(QStringLiteral("dir_baza.cfg"));
    if (!poprawny) {
        QCOMPARE(s.t.komunikaty.pokazane.size(), 1);
        // Which step, which template, and the database's own words about the missing column.
        const QString tekst = s.t.komunikaty.pokazane[0].tekst;
        QVERIFY2(tekst.startsWith(TekstNiepoprawny + QStringLiteral("\r\n\r\nKrok 3 z 6 \"Towary - Kod\", plik:\r\n")
                                  + QDir::toNativeSeparators(s.t.Sciezka(QStringLiteral("sql/Tow_Kod.sql")))),
                 qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("nie_ma")), qPrintable(tekst));
        QCOMPARE(s.t.komunikaty.pokazane[0].ikona, Ikona::Blad);
        QVERIFY(dirBaza.isEmpty());
        QVERIFY(p.CiagPolaczenia.isEmpty());
        return;
    }
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{TekstPoprawny});
    QCOMPARE(s.t.komunikaty.pokazane[0].ikona, Ikona::Informacja);
    QCOMPARE(p.CiagPolaczenia, ciag);
    QVERIFY(dirBaza.startsWith(Tekst::Do1250(ciag)));
    QCOMPARE(poTescie, ciag);
    if (haslo.isEmpty())
        return;
    QVERIFY(!ciag.contains(haslo));
    const QList<QByteArray> postaci = {haslo.toUtf8(), Tekst::Do1250(haslo),
                                       QByteArray(reinterpret_cast<const char*>(haslo.utf16()), haslo.size() * 2)};
    const auto pliki = WszystkiePliki(s.t.katalog.path());
    for (auto i = pliki.cbegin(); i != pliki.cend(); ++i)
        for (const QByteArray& postac : postaci)
            QVERIFY2(!i.value().contains(postac), qPrintable(i.key()));
    QVERIFY(s.sejf_->hasla.values().contains(haslo));
}

void TestOknaKonfiguracji::liniaBezZmian_data()
{
    QTest::addColumn<QByteArray>("linia");
    QTest::addColumn<QByteArray>("zapisana");
    // Blanks around keys and values, a key of nobody's, a trailing ";", Windows-1250 letters and
    // bytes the code page leaves unnamed: nothing of it is the program's to tidy.
    const QByteArray opis =
        "Provider=sqlite; Persist Security Info=False; Data Source=Sklep.db ;Opis=Sklep \xa3\xf3\x64\x9f \x81\x98;";
    QTest::newRow("no password") << opis + "Mode=Read;\r\n" << opis + "Mode=Read;\r\n";
    QTest::newRow("a password, moved to the store at the start")
        << opis + "Password=Tajne1;Mode=Read;\r\n" << opis + "Password=;Mode=Read;\r\n";
}

// The connection string read at the start, shown by the window and saved by a test the operator
// did not edit: dir_baza.cfg holds the same bytes (only a password taken into the store is gone).
void TestOknaKonfiguracji::liniaBezZmian()
{
    QFETCH(QByteArray, linia);
    QFETCH(QByteArray, zapisana);
    SklepTestowy s(RodzajSerwera::SQLite, &pg_);
    QVERIFY2(s.Gotowy(), qPrintable(s.Blad()));
    TProgram& p = s.program();
    UstawOpcjeDomyslne(p.Opcje);
    s.t.Zapisz(QStringLiteral("dir_baza.cfg"), linia);
    QVERIFY(CzytajDirBaza(p));
    TformKonfig okno(p.srodowisko, p.Opcje, p.CiagPolaczenia, p.HasloPolaczenia);
    s.t.komunikaty.odpowiedzi << Odpowiedz::Tak;
    QString serwer;
    Konfiguruj(okno, [&] {
        Znajdz<QTabWidget>(okno, "PageControl1")->setCurrentIndex(1);
        Zrzut(okno, QStringLiteral("konfiguracja-linia-%1").arg(QTest::currentDataTag()).replace(u' ', u'-'));
        serwer = Znajdz<QLineEdit>(okno, "eServer")->text();
        Znajdz<QPushButton>(okno, "Button1")->click();
    });
    QCOMPARE(s.t.komunikaty.Teksty(), QStringList{TekstPoprawny});
    QCOMPARE(serwer, QStringLiteral("Sklep.db "));
    QCOMPARE(s.t.Czytaj(QStringLiteral("dir_baza.cfg")), zapisana);
}

QTEST_MAIN(TestOknaKonfiguracji)
#include "tst_OknoKonfiguracji.moc"
