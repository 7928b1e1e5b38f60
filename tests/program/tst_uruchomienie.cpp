// The start of the label program with its windows, a scheme request and the end of the run.
#include "NapisyWidoczne.h"
#include "ProgramTestowy.h"
#include "WzorceTestowe.h"
#include "program/NowyKatalog.h"
#include "program/PierwszyStart.h"
#include "program/Start.h"
#include "program/okna/OknaProgramu.h"
#include "program/okna/Uruchomienie.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/okna/splash.h"
#include "mainwindow/okna/fMain.h"
#include "shopdb/CiagPolaczenia.h"
#include "shopdb/DziennikCen.h"
#include "shopdb/SejfWPamieci.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

class TestUruchomienie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oknaWKolejnosciIGlowneOkno();
    void tytulyBezNazwWewnetrznych();
    void splashZamykaSiePoPierwszymTyknieciu();
    void napisySplasha_data();
    void napisySplasha();
    void schematKonczacyProgram();
    void brakujacySchematTylkoWDzienniku();
    void konfiguracjaBezOpcji_data();
    void konfiguracjaBezOpcji();
    void startInstalujeWzorce();
    void brakSejfuPoPokazaniuOkna();
    void menuSklepDemo_data();
    void menuSklepDemo();
};

void TestUruchomienie::oknaWKolejnosciIGlowneOkno()
{
    ProgramTestowy t;
    WczytajMagazyny(*t.program);
    // The second argument is the command line; an empty list asks for no scheme.
    Uruchomienie start(*t.program, {});
    // Start returns true when the run goes on with the main window shown; schematKonczacyProgram
    // shows the false case.
    QVERIFY(start.Start());

    QStringList nazwy;
    // The comparison fixes the whole order Wszystkie() returns, main window first, so any window
    // added must be added to this list in its place.
    for (const QWidget* okno : start.Okna().Wszystkie())
        nazwy << okno->objectName();
    QCOMPARE(nazwy, QStringList({"formMain", "formKrojeCenowek", "formKonfCenowka", "formSchemat", "formGrupy",
                                 "formKonfig", "formWybPaskowy", "formEdycjaPLU", "formInfo", "fRaport",
                                 "formWyborHistori", "formWyborKroju", "formSprawdzarka", "formWybDok", "formWybTow",
                                 "formHint", "formSpisownik", "formHistoriaCen"}));
    QCOMPARE(start.Okna().formMain->windowTitle(), QStringLiteral("Markolin SQL 1.04.04"));
    QVERIFY(start.Okna().formMain->isVisible());
    QCOMPARE(t.program->BazaPLU.LiczbaPLU, 0);
    // The demo menu item is hidden when Uruchomienie gets no shop creator.
    QVERIFY(!start.Okna().formMain->Menu().miSklepDemo->isVisible()); // no demo generator handed over

    // Splash labels are found by objectName, so renaming one breaks these checks; the splash also
    // has a fixed 400 by 255 size.
    const auto* lZDnia = start.Splash().findChild<QLabel*>(QStringLiteral("lZDnia"));
    QVERIFY(lZDnia);
    QCOMPARE(lZDnia->text(), QStringLiteral("z dnia: 18.04.2010"));
    QCOMPARE(start.Splash().findChild<QLabel*>(QStringLiteral("lWersja"))->text(), QStringLiteral("wer. 1.04.04"));
    QCOMPARE(start.Splash().size(), QSize(400, 255));
}

// An internal name (the objectName, "formKonfig", "tsSpisownik") is no caption: no window of the
// program, nor any window inside one, nor any tab shows one as its title.
void TestUruchomienie::tytulyBezNazwWewnetrznych()
{
    ProgramTestowy t;
    WczytajMagazyny(*t.program);
    Uruchomienie start(*t.program, {});
    QVERIFY(start.Start());
    // A caption counts as internal when, with '&' removed, it equals the widget's objectName or
    // starts with "form", "Tform" or "ts". For example "&formKonfig" becomes "formKonfig" and is
    // flagged.
    const auto wewnetrzna = [](const QString& napis, const QString& nazwa) {
        const QString tekst = QString(napis).remove(u'&');
        if (tekst.isEmpty()) // an untitled popup, or a window titled only when opened
            return false;
        return tekst == nazwa || tekst.startsWith(QStringLiteral("form")) || tekst.startsWith(QStringLiteral("Tform"))
            || tekst.startsWith(QStringLiteral("ts"));
    };
    QStringList zle;
    for (QWidget* okno : start.Okna().Wszystkie()) {
        // Besides each listed window, every child that is itself a window, such as a dialog
        // parented to it, is checked too.
        QList<QWidget*> okna{okno};
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (w->isWindow())
                okna << w;
        for (const QWidget* w : okna)
            if (wewnetrzna(w->windowTitle(), w->objectName()))
                zle << w->objectName() + QStringLiteral(": ") + w->windowTitle();
        // Each tab caption is checked against the objectName of its page widget.
        for (const QTabWidget* zakladki : okno->findChildren<QTabWidget*>())
            for (int i = 0; i < zakladki->count(); ++i)
                if (wewnetrzna(zakladki->tabText(i), zakladki->widget(i)->objectName()))
                    zle << zakladki->widget(i)->objectName() + QStringLiteral(": ") + zakladki->tabText(i);
    }
    // Offenders are collected first, so one failure lists every bad caption, one per line.
    QVERIFY2(zle.isEmpty(), qPrintable(zle.join(u'\n')));
}

void TestUruchomienie::napisySplasha_data()
{
    // Rows hold the longest status texts a load shows, one pair for each of the splash's two
    // status labels.
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("opis");
    QTest::newRow("start") << QString() << QString();
    QTest::newRow("łączenie") << QStringLiteral("Nawiązywanie połączenia z serwerem SQL.") << QString();
    QTest::newRow("przygotowanie") << QStringLiteral("Przygotowanie danych przez serwer SQL.") << QString();
    QTest::newRow("wczytywanie") << QStringLiteral("Sprawdzanie i wczytywanie towarów.")
                                 << QStringLiteral("30000/1234567");
    QTest::newRow("schemat") << QStringLiteral("Łączenie z serwerem SQL") << QStringLiteral("Wczytywanie danych...");
}

// The splash and the main window show their texts whole, with the longest status texts of a load.
void TestUruchomienie::napisySplasha()
{
    QFETCH(QString, status);
    QFETCH(QString, opis);
    ProgramTestowy t;
    WczytajMagazyny(*t.program);
    Uruchomienie start(*t.program, {});
    QVERIFY(start.Start());
    start.Splash().lStatus->setText(status);
    start.Splash().lStatusOpis->setText(opis);
    // The splash is shown before the check, so its labels are checked as displayed.
    start.Splash().show();
    SPRAWDZ_NAPISY(start.Splash());
    SPRAWDZ_NAPISY(*start.Okna().formMain);
}

void TestUruchomienie::splashZamykaSiePoPierwszymTyknieciu()
{
    TformSplash splash(QLocale(QLocale::Polish));
    splash.show();
    // Right after ZamknijPo the splash is still visible, so it closes on a timer tick, not during
    // the call.
    splash.ZamknijPo(1);
    QVERIFY(splash.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 1000);

    // 350 ms is three whole ticks of countdown, so the fourth tick closes it.
    splash.show();
    QElapsedTimer zegar;
    zegar.start();
    splash.ZamknijPo(350);
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 2000);
    // The lower bound guards against closing as soon as 350 ms have passed, while leaving a little
    // timer slack below the fourth tick.
    QVERIFY2(zegar.elapsed() >= 390, qPrintable(QString::number(zegar.elapsed())));
}

void TestUruchomienie::schematKonczacyProgram()
{
    ProgramTestowy t;
    // Ten zero bytes give the scheme file some content; only its path is used below.
    t.Zapisz(QStringLiteral("Noc.shm"), QByteArray(10, '\0'));
    WczytajMagazyny(*t.program);
    QString uruchomiony;
    // Only the first RUN= argument is used. The callback receives the path found, and by setting
    // KoniecPoSchemacie it makes Start return false without showing the main window.
    Uruchomienie start(*t.program, {QStringLiteral("RUN=Noc"), QStringLiteral("RUN=Inny")},
                       [&](TProgram& program, TformSplash&, OknaProgramu&, const QString& sciezka) {
                           uruchomiony = sciezka;
                           program.KoniecPoSchemacie = true;
                       });
    QVERIFY(!start.Start());
    QCOMPARE(uruchomiony, t.Sciezka(QStringLiteral("Noc.shm")));
    QVERIFY(!start.Okna().formMain->isVisible());
    // After a scheme ends the run, ZakonczProgram still writes the register.
    QVERIFY(ZakonczProgram(*t.program));

    const QStringList dziennik = t.Dziennik();
    // Only the last five entries are compared because the store reads log before them; "RUN=Inny"
    // never appears.
    QCOMPARE(dziennik.mid(dziennik.size() - 5),
             QStringList({"RUN=Noc", "Noc", "LOAD:" + t.Sciezka(QStringLiteral("Noc.shm")), "ProgramEND",
                          "ZapiszRejestrPlu-OK"}));
    QCOMPARE(QFileInfo(t.Sciezka(QStringLiteral("Rejestr.plu"))).size(), qint64(2'600'008));
}

void TestUruchomienie::brakujacySchematTylkoWDzienniku()
{
    ProgramTestowy t;
    WczytajMagazyny(*t.program);
    // The boxes from the missing stores are counted first, so the check below sees that the scheme
    // lookup added none.
    const qsizetype pudelkaPrzedStartem = t.komunikaty.pokazane.size();
    bool uruchomiony = false;
    // "RUN=" asks for a scheme with an empty name, so ".shm" is looked up. It does not exist, so
    // the callback is never called, the miss shows only in the log and Start still returns true.
    Uruchomienie start(*t.program, {QStringLiteral("RUN=")},
                       [&](TProgram&, TformSplash&, OknaProgramu&, const QString&) { uruchomiony = true; });
    QVERIFY(start.Start());
    QVERIFY(!uruchomiony);
    QCOMPARE(t.komunikaty.pokazane.size(), pudelkaPrzedStartem);
    QCOMPARE(t.Dziennik().mid(t.Dziennik().size() - 3),
             QStringList({"RUN=", "", "LOAD:" + t.Sciezka(QStringLiteral(".shm"))}));
}

void TestUruchomienie::konfiguracjaBezOpcji_data()
{
    // Rows for whether Opcje.cfg is written before the load, which decides whether formKonfig must
    // open.
    QTest::addColumn<bool>("opcjeZapisane");
    QTest::newRow("no Opcje.cfg") << false;
    QTest::newRow("readable Opcje.cfg") << true;
}

// Without readable options the configuration window opens by itself over the main window once
// the program runs; with them it does not.
void TestUruchomienie::konfiguracjaBezOpcji()
{
    QFETCH(bool, opcjeZapisane);
    ProgramTestowy t;
    if (opcjeZapisane) {
        UstawOpcjeDomyslne(t.program->Opcje);
        QVERIFY(ZapiszOpcje(t.srodowisko(), t.program->Opcje));
    }
    WczytajMagazyny(*t.program);
    QCOMPARE(t.program->OpcjeWczytane, opcjeZapisane);
    QStringList otwarte;
    // straz polls every 20 ms for a modal dialog, records its objectName and rejects it, so a
    // dialog opening by itself cannot block the test. The 500 ms wait gives it time to open after
    // Start returns.
    QTimer straz;
    straz.setInterval(20);
    QObject::connect(&straz, &QTimer::timeout, [&] {
        if (auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            otwarte << okno->objectName();
            okno->reject();
        }
    });
    straz.start();
    Uruchomienie start(*t.program, {});
    QVERIFY(start.Start());
    QTest::qWait(500);
    QCOMPARE(otwarte, opcjeZapisane ? QStringList() : QStringList{QStringLiteral("formKonfig")});
}

// A start prepares its program directory: the presets' sets go into sql\wzorce, found in any
// letter case, where they are missing; a file the shop edited stays as it is.
void TestUruchomienie::startInstalujeWzorce()
{
    ProgramTestowy t;
    // The presets directory already exists with mixed-case names and holds one file the shop
    // changed.
    QVERIFY(QDir().mkpath(t.Sciezka(QStringLiteral("SQL/Wzorce/SubiektGT"))));
    t.Zapisz(QStringLiteral("SQL/Wzorce/SubiektGT/TOW_KOD.sql"), "SELECT 'sklepu'");
    WczytajMagazyny(*t.program);
    Uruchomienie start(*t.program, {});
    QVERIFY(start.Start());
    // The "sql" filter matches either letter case and only "SQL" comes back, so the existing
    // directory is reused rather than a second one made.
    QCOMPARE(QDir(t.katalog.path()).entryList({QStringLiteral("sql")}, QDir::Dirs), QStringList{QStringLiteral("SQL")});
    QDir gt(t.Sciezka(QStringLiteral("SQL/Wzorce/SubiektGT")));
    // Every preset file is present in the set's directory, the edited one included, so its count
    // equals PlikiWzorca().size().
    QCOMPARE(gt.entryList(QDir::Files).size(), PlikiWzorca().size());
    // After the rename to another case, RozneOdWzorcow reports only that file, under its name on
    // disk, and its content is still the shop's.
    QVERIFY(gt.rename(QStringLiteral("TOW_KOD.sql"), QStringLiteral("Tow_Kod.sql")));
    QCOMPARE(RozneOdWzorcow(t.Sciezka(QStringLiteral("SQL/Wzorce"))),
             QStringList{QStringLiteral("SubiektGT/Tow_Kod.sql")});
    QCOMPARE(t.Czytaj(QStringLiteral("SQL/Wzorce/SubiektGT/Tow_Kod.sql")), QByteArray("SELECT 'sklepu'"));
}

// No secret store and a password in dir_baza.cfg: the start itself shows no box (a scheme run
// would wait on it for ever); once the main window is up, the operator is told once.
void TestUruchomienie::brakSejfuPoPokazaniuOkna()
{
    ProgramTestowy t;
    UstawOpcjeDomyslne(t.program->Opcje);
    QVERIFY(ZapiszOpcje(t.srodowisko(), t.program->Opcje));
    // The connection string carries a password, and the secret store set below is unavailable.
    t.Zapisz(QStringLiteral("dir_baza.cfg"), "Provider=MSDASQL.1;User ID=kasjer;Password=Sklep2024;Data Source=Sklep\r\n");
    auto sejf = std::make_unique<SejfWPamieci>();
    sejf->dostepny = false;
    t.program->HasloPolaczenia.UstawSejf(std::move(sejf));
    // The expected box text comes from the program's own function, so its wording is not repeated
    // here.
    const QString tekst = HasloBazy::TekstBrakuSejfu(QStringLiteral("brak usługi sekretów"));
    WczytajMagazyny(*t.program);
    Uruchomienie start(*t.program, {});
    QVERIFY(start.Start());
    // Right after Start the box has not been shown yet; only the boxes of the missing stores are
    // there.
    QVERIFY(!t.komunikaty.Teksty().contains(tekst)); // the boxes of the stores missing here only
    // QTRY_COMPARE waits for the box to appear; the further 100 ms wait then shows it is not
    // repeated.
    QTRY_COMPARE(t.komunikaty.Teksty().count(tekst), 1);
    QTest::qWait(100);
    QCOMPARE(t.komunikaty.Teksty().count(tekst), 1);
    // Even without the store, the password taken from dir_baza.cfg is kept for the run under the
    // name built from the directory and the connection string.
    QCOMPARE(t.program->HasloPolaczenia.Haslo(NazwaHasla(t.katalog.path(), t.program->CiagPolaczenia)),
             QStringLiteral("Sklep2024"));
}

void TestUruchomienie::menuSklepDemo_data()
{
    // With no queued answer the question takes its default, "Nie"; "Tak" accepts.
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<bool>("utworzony");
    QTest::newRow("Nie, domyślnie") << QList<Odpowiedz>{} << false;
    QTest::newRow("Tak") << QList<Odpowiedz>{Odpowiedz::Tak} << true;
}

// "Sklep demonstracyjny..." replaces the directory's stores only after "Tak", and the program
// then works on the new ones: the end of the run writes the demo's register, not the one read at
// start.
void TestUruchomienie::menuSklepDemo()
{
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(bool, utworzony);
    ProgramTestowy t;
    // Factory stores are made first so there is a shop to replace; nullopt means success.
    QCOMPARE(UtworzPlikiFabryczne(t.katalog.path(), {}), std::nullopt);
    WczytajMagazyny(*t.program);
    // Boxes from the load are cleared so the question is the first box recorded.
    t.komunikaty.pokazane.clear();
    for (Odpowiedz o : odpowiedzi)
        t.komunikaty.odpowiedzi.enqueue(o);
    QStringList katalogi;
    // sklep records the directory it is given, then writes a register with DEMO1, options with
    // Drukarka 4, a connection file and a new price log. It returns error text only when the price
    // log cannot be written.
    const auto sklep = [&](const QString& katalog) -> std::optional<QString> {
        katalogi << katalog;
        TBazaRejestru rejestr;
        rejestr.DodajDoRejestru(QStringLiteral("DEMO1"), 9.99);
        TOpcje opcje;
        UstawOpcjeDomyslne(opcje);
        opcje.Drukarka = 4;
        t.Zapisz(QStringLiteral("Rejestr.plu"), rejestr.Bajty());
        t.Zapisz(QStringLiteral("Opcje.cfg"), opcje.Bajty());
        t.Zapisz(QStringLiteral("dir_baza.cfg"), "Provider=SQLite;Data Source=SklepDemo.db\r\n");
        // The demo's price log replaces the file the program has open.
        QFile::remove(t.Sciezka(PlikDziennikaCen));
        const std::vector<CenaTowaru> ceny{{QStringLiteral("DEMO1"), 999}};
        // Zapisz yields an error as an optional; a value means failure and becomes the creator's
        // error text.
        if (DziennikCen(t.Sciezka(PlikDziennikaCen)).Zapisz(ceny, QDate(2026, 12, 1)))
            return QStringLiteral("dziennik cen");
        return std::nullopt;
    };
    const std::vector<CenaTowaru> stare{{QStringLiteral("STARY"), 100}};
    // An entry for STARY in the price log before the start shows afterwards which log the program
    // reads.
    QCOMPARE(t.program->Ceny.Dziennik().Zapisz(stare, QDate(2026, 11, 1)), std::nullopt);
    Uruchomienie start(*t.program, {}, {}, sklep);
    QVERIFY(start.Start());
    // Five PLU items in memory: replacing the shop must reset this to 0, while refusing leaves 5.
    t.program->BazaPLU.LiczbaPLU = 5;
    QAction* pozycja = start.Okna().formMain->Menu().miSklepDemo;
    QCOMPARE(pozycja->text(), QStringLiteral("&Sklep demonstracyjny..."));
    QVERIFY(pozycja->isVisible());
    QVERIFY(start.Okna().formMain->findChild<QMenu*>(QStringLiteral("Pomoc1"))->actions().contains(pozycja));
    // trigger() runs the handler at once; its question takes the first queued answer, if any.
    pozycja->trigger();

    QVERIFY(!t.komunikaty.pokazane.isEmpty());
    const Komunikat& pytanie = t.komunikaty.pokazane.first();
    QCOMPARE(pytanie.tytul, QStringLiteral("Sklep demonstracyjny"));
    QCOMPARE(pytanie.tekst, PytanieZastapieniaSklepuDemo());
    QCOMPARE(pytanie.przyciski, Przyciski::TakNie);
    QCOMPARE(pytanie.domyslna, Odpowiedz::Nie);
    // The question is owned by the main window, not shown without a parent.
    QCOMPARE(pytanie.wlasciciel.data(), start.Okna().formMain.get());
    QCOMPARE(katalogi, utworzony ? QStringList{t.katalog.path()} : QStringList{});
    // After "Tak" the program works on the new stores: DEMO1 in the register, Drukarka 4, no PLU
    // items, and a price log with DEMO1 but no STARY. After "Nie" everything stays as it was.
    QCOMPARE(t.program->BazaRejestru.SzukajWRejestrze(QStringLiteral("DEMO1")) > 0, utworzony);
    QCOMPARE(t.program->Opcje.Drukarka, utworzony ? 4 : 0);
    QCOMPARE(t.program->BazaPLU.LiczbaPLU, utworzony ? 0 : 5);
    QCOMPARE(t.program->Ceny.Dziennik().Zmiany(QStringLiteral("DEMO1")).size(), utworzony ? 1u : 0u);
    QCOMPARE(t.program->Ceny.Dziennik().Zmiany(QStringLiteral("STARY")).size(), utworzony ? 0u : 1u);
    // After "Tak" exactly one more box follows, the ready text; after "Nie" none does.
    QCOMPARE(t.komunikaty.Teksty().mid(1),
             utworzony ? QStringList{TekstGotowegoSklepuDemo()} : QStringList{});

    QVERIFY(ZakonczProgram(*t.program));
    // The register written at the end holds DEMO1 only when the shop was replaced.
    const TBazaRejestru zapisany = TBazaRejestru::ZBajtow(t.Czytaj(QStringLiteral("Rejestr.plu")));
    QCOMPARE(zapisany.SzukajWRejestrze(QStringLiteral("DEMO1")) > 0, utworzony);
}

QTEST_MAIN(TestUruchomienie)
#include "tst_uruchomienie.moc"
