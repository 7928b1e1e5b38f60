// The daily timer of a scheme: the units' names and texts for names with blanks, quotes, %, $,
// backslashes and Polish letters; systemd-analyze reading the written files; installing and
// removing them through a stand-in systemctl that records its arguments.
#include "Narzedzie.h"
#include "SystemctlZastepczy.h"
#include "schemes/HarmonogramSchematu.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Program = QStringLiteral("/opt/markolin/markolin");

// Every schedule built here fires at 07:05. With the defaults, the directory is not passed on, and
// jednostki expects no Environment= line; timer passes true to get one.
HarmonogramSchematu Harmonogram(const QString& nazwa, const QString& program = Program, bool przekazKatalog = false,
                                const QString& katalog = QStringLiteral("/opt/markolin"))
{
    return {.cel = {.nazwa = nazwa, .program = program, .katalogRoboczy = katalog, .przekazKatalog = przekazKatalog},
            .godzina = QTime(7, 5)};
}

// Returns the first line that starts with the prefix, or an empty string when none does, so an
// absent key compares equal to QString().
QString Linia(const QString& tresc, const QString& poczatek)
{
    for (const QString& linia : tresc.split(u'\n'))
        if (linia.startsWith(poczatek))
            return linia;
    return {};
}

QStringList Pliki(const QString& katalog)
{
    return QDir(katalog).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestHarmonogramuSchematu : public QObject {
    Q_OBJECT
private slots:
    void jednostki_data();
    void jednostki();
    void timer();
    void zaDlugaNazwa();
    void systemdAnalyze_data();
    void systemdAnalyze();
    void zaplanowanyIUsuniety();
    void bezMenedzera_data();
    void bezMenedzera();
    void nieudaneWlaczenie();
};

// Each row gives a scheme name, the unit name expected for it and the ExecStart= line expected. In
// the unit name, blanks, quotes, %, $, braces, a backslash, a leading dot, ';', '-', '~' and each
// UTF-8 byte of a Polish letter become \x and two hex digits. In ExecStart=, % is doubled and $
// becomes $$ so systemd expands no specifier or variable, while quotes and backslashes get a
// backslash inside the one quoted argument.
void TestHarmonogramuSchematu::jednostki_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("jednostka");
    QTest::addColumn<QString>("execStart");
    QTest::newRow("zwykła") << "Dzienny" << "markolin-schemat-Dzienny"
                            << R"(ExecStart="/opt/markolin/markolin" "RUN=Dzienny")";
    QTest::newRow("spacje") << "Dzienny sklep" << R"(markolin-schemat-Dzienny\x20sklep)"
                            << R"(ExecStart="/opt/markolin/markolin" "RUN=Dzienny sklep")";
    QTest::newRow("cudzysłowy") << R"(Cena "promo")" << R"(markolin-schemat-Cena\x20\x22promo\x22)"
                                << R"(ExecStart="/opt/markolin/markolin" "RUN=Cena \"promo\"")";
    QTest::newRow("procent") << "Rabat 100%" << R"(markolin-schemat-Rabat\x20100\x25)"
                             << R"(ExecStart="/opt/markolin/markolin" "RUN=Rabat 100%%")";
    QTest::newRow("dolar") << "Cena $HOME ${X}" << R"(markolin-schemat-Cena\x20\x24HOME\x20\x24\x7bX\x7d)"
                           << R"(ExecStart="/opt/markolin/markolin" "RUN=Cena $$HOME $${X}")";
    QTest::newRow("ukośnik wsteczny") << R"(a\b)" << R"(markolin-schemat-a\x5cb)"
                                      << R"(ExecStart="/opt/markolin/markolin" "RUN=a\\b")";
    QTest::newRow("polskie litery") << "Żółta łąka" << R"(markolin-schemat-\xc5\xbb\xc3\xb3\xc5\x82ta\x20\xc5\x82\xc4\x85ka)"
                                    << R"(ExecStart="/opt/markolin/markolin" "RUN=Żółta łąka")";
    // Shell syntax in a name stays the literal text of one quoted argument, so nothing after the
    // ';' runs as a command.
    QTest::newRow("kropka na początku, średnik") << ".noc; rm -rf ~" << R"(markolin-schemat-\x2enoc\x3b\x20rm\x20\x2drf\x20\x7e)"
                                                 << R"(ExecStart="/opt/markolin/markolin" "RUN=.noc; rm -rf ~")";
}

// The names as systemd-escape writes them; ExecStart= with the name in one quoted argument.
void TestHarmonogramuSchematu::jednostki()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, jednostka);
    QFETCH(QString, execStart);
    QCOMPARE(NazwaJednostkiSchematu(nazwa), jednostka);
    const QString usluga = TrescUslugiSchematu(Harmonogram(nazwa));
    QCOMPARE(Linia(usluga, QStringLiteral("ExecStart=")), execStart);
    QCOMPARE(Linia(usluga, QStringLiteral("Type=")), QStringLiteral("Type=oneshot"));
    QCOMPARE(Linia(usluga, QStringLiteral("Environment=")), QString());
    // A % may appear in Description= only as part of %%, since a lone % would begin a systemd
    // specifier.
    QVERIFY(!Linia(usluga, QStringLiteral("Description=")).contains(QRegularExpression(QStringLiteral("[^%]%[^%]"))));
}

// Every day at the minute; a run missed while the computer was off comes later. The program
// directory, when not the executable's, goes to the service as MARKOLIN_DIR, quoted.
void TestHarmonogramuSchematu::timer()
{
    const QString timer = TrescTimeraSchematu(Harmonogram(QStringLiteral("Rano")));
    const QStringList linie = timer.split(u'\n');
    // The 07:05 from Harmonogram becomes the calendar spec for every day, with the seconds at
    // zero.
    QVERIFY(linie.contains(QStringLiteral("OnCalendar=*-*-* 07:05:00")));
    QVERIFY(linie.contains(QStringLiteral("Persistent=true")));
    QVERIFY(linie.contains(QStringLiteral("WantedBy=timers.target")));

    // This directory holds a Polish letter, quotes, % and a backslash. The expected Environment=
    // line quotes the whole assignment, puts a backslash before each quote and the backslash, and
    // doubles the %.
    const QString usluga = TrescUslugiSchematu(
        Harmonogram(QStringLiteral("Rano"), Program, true, QStringLiteral(R"(/home/ala/Mój "sklep" 100%\1)")));
    QCOMPARE(Linia(usluga, QStringLiteral("Environment=")),
             QStringLiteral(R"(Environment="MARKOLIN_DIR=/home/ala/Mój \"sklep\" 100%%\\1")"));
}

// 120 Polish letters escape to 960 characters: more than a unit's name may have.
void TestHarmonogramuSchematu::zaDlugaNazwa()
{
    // Each ł is two UTF-8 bytes and each byte escapes to four characters, so 120 × 2 × 4 = 960
    // characters come after the prefix.
    const QString nazwa(120, u'ł');
    QCOMPARE(NazwaJednostkiSchematu(nazwa), QString());
    // 'a' needs no escaping: the 17 characters of "markolin-schemat-" plus 200 give 217, so a long
    // plain name is still accepted.
    QCOMPARE(NazwaJednostkiSchematu(QString(200, u'a')).size(), 217);
    const WynikHarmonogramu wynik = Zaplanuj(Harmonogram(nazwa), QDir::tempPath() + QStringLiteral("/nieuzywany"));
    QVERIFY(!wynik.ok);
    QCOMPARE(wynik.blad,
             QStringLiteral("Nie można zaplanować schematu: nazwa schematu jest za długa dla menedżera usług (systemd)."));
}

void TestHarmonogramuSchematu::systemdAnalyze_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("przekazKatalog");
    QTest::newRow("spacje") << "Dzienny sklep" << false;
    // Backticks, ';', '&', '$', '%' and a backslash in one name, with the directory passed on so
    // that Environment= is verified too.
    QTest::newRow("znaki powłoki") << R"(Cena "x" 100% $HOME `id`; & a\b)" << true;
    QTest::newRow("polskie litery") << "Żółta łąka" << true;
}

// systemd reads the written units without a complaint: quoting, the program's path (in a
// folder with a blank), the calendar.
void TestHarmonogramuSchematu::systemdAnalyze()
{
    // The test is skipped, not failed, on a system without systemd-analyze.
    if (QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty())
        QSKIP("systemd-analyze nie jest zainstalowany");
    QFETCH(QString, nazwa);
    QFETCH(bool, przekazKatalog);
    QTemporaryDir tmp;
    // A blank and a Polish letter in the program's folder make the ExecStart path need quoting.
    const QString katalog = tmp.filePath(QStringLiteral("Mój program"));
    QVERIFY(QDir().mkpath(katalog));
    const QString program = katalog + QStringLiteral("/markolin");
    // verify checks that the program named in ExecStart exists and can be run, so a minimal script
    // is written and made executable by its owner.
    QFile skrypt(program);
    QVERIFY(skrypt.open(QIODevice::WriteOnly));
    skrypt.write("#!/bin/sh\n");
    skrypt.close();
    QVERIFY(skrypt.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    const HarmonogramSchematu h = Harmonogram(nazwa, program, przekazKatalog, katalog);
    // The files get the escaped unit names, so verify also reads names with \x escapes.
    const QString jednostka = tmp.filePath(NazwaJednostkiSchematu(nazwa));
    for (const auto& [rodzaj, tresc] : {std::pair{QStringLiteral(".service"), TrescUslugiSchematu(h)},
                                        std::pair{QStringLiteral(".timer"), TrescTimeraSchematu(h)}}) {
        QFile plik(jednostka + rodzaj);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(tresc.toUtf8());
    }
    const WynikNarzedzia wynik = UruchomNarzedzie(
        QStringLiteral("systemd-analyze"),
        {QStringLiteral("verify"), jednostka + QStringLiteral(".service"), jednostka + QStringLiteral(".timer")});
    // Any text in bledy fails the test even when the run itself succeeded, so warnings count as
    // failures.
    QVERIFY2(wynik.Udane() && wynik.bledy.isEmpty(), qPrintable(wynik.Opis()));
}

// Scheduled: both units in the folder, the manager reloaded, the timer enabled and started; the
// time read back. Removed: the timer stopped and disabled, the files gone, the manager reloaded.
void TestHarmonogramuSchematu::zaplanowanyIUsuniety()
{
    // The recorded calls are compared below, in order, for both scheduling and removal.
    SystemctlZastepczy systemctl;
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(QStringLiteral("systemd/user"));
    const QString nazwa = QStringLiteral("Dzienny sklep");
    const QString timer = QStringLiteral(R"(markolin-schemat-Dzienny\x20sklep.timer)");
    // Before scheduling there is no timer file to read, so no time comes back.
    QCOMPARE(GodzinaHarmonogramu(nazwa, katalog), std::nullopt);

    const WynikHarmonogramu wynik = Zaplanuj(Harmonogram(nazwa), katalog);
    QVERIFY2(wynik.ok, qPrintable(wynik.blad));
    QCOMPARE(Pliki(katalog), QStringList({R"(markolin-schemat-Dzienny\x20sklep.service)", timer}));
    // show-environment checks for a user manager before anything is written. daemon-reload follows
    // the writing of the files, and only the timer is enabled and started.
    QCOMPARE(systemctl.Wywolania(), QStringList({"--user show-environment", "--user daemon-reload",
                                                  "--user enable --now " + timer}));
    // The time comes back from the timer file just written.
    QCOMPARE(GodzinaHarmonogramu(nazwa, katalog), std::optional(QTime(7, 5)));

    const WynikHarmonogramu usuniety = UsunHarmonogram(nazwa, katalog);
    QVERIFY2(usuniety.ok, qPrintable(usuniety.blad));
    QCOMPARE(Pliki(katalog), QStringList());
    // mid(3) skips the three calls made while scheduling. On removal the timer is disabled first,
    // and the reload comes last.
    QCOMPARE(systemctl.Wywolania().mid(3), QStringList({"--user show-environment", "--user disable --now " + timer,
                                                        "--user daemon-reload"}));
    QCOMPARE(GodzinaHarmonogramu(nazwa, katalog), std::nullopt);
}

void TestHarmonogramuSchematu::bezMenedzera_data()
{
    QTest::addColumn<bool>("bezSystemctl");
    QTest::newRow("brak systemctl") << true;
    QTest::newRow("systemctl --user zawodzi") << false;
}

// Without a user manager: the operator is told and nothing is written.
void TestHarmonogramuSchematu::bezMenedzera()
{
    QFETCH(bool, bezSystemctl);
    SystemctlZastepczy systemctl;
    // One row makes systemctl absent, the other makes only show-environment fail; both must give
    // the same message.
    if (bezSystemctl)
        systemctl.Usun();
    else
        systemctl.Zawodzi(QStringLiteral("show-environment"));
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(QStringLiteral("systemd/user"));
    const WynikHarmonogramu wynik = Zaplanuj(Harmonogram(QStringLiteral("Rano")), katalog);
    QVERIFY(!wynik.ok);
    QCOMPARE(wynik.blad, QStringLiteral("Nie można zaplanować schematu: w tym systemie nie ma menedżera usług "
                                        "użytkownika (systemd --user)."));
    // Not even the systemd/user folder exists, so the check for a manager came before any write.
    QVERIFY(!QFileInfo::exists(katalog));
}

// The timer not enabled: the operator reads systemctl's reason, and no unit is left to look
// scheduled.
void TestHarmonogramuSchematu::nieudaneWlaczenie()
{
    SystemctlZastepczy systemctl;
    // Only the enable call fails; the files were already written and the manager reloaded.
    systemctl.Zawodzi(QStringLiteral("enable"));
    QTemporaryDir tmp;
    const WynikHarmonogramu wynik = Zaplanuj(Harmonogram(QStringLiteral("Rano")), tmp.path());
    QVERIFY(!wynik.ok);
    // The command and systemctl's own error text are joined by \r\n.
    QCOMPARE(wynik.blad, QStringLiteral("Polecenie systemctl --user enable --now markolin-schemat-Rano.timer nie "
                                        "powiodło się:\r\nbrak dostępu: enable"));
    // After the failed enable, both unit files are gone and the manager was reloaded again, which
    // is why the last recorded call is daemon-reload.
    QCOMPARE(Pliki(tmp.path()), QStringList());
    QCOMPARE(systemctl.Wywolania().last(), QStringLiteral("--user daemon-reload"));
}

// No window is shown, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestHarmonogramuSchematu)
#include "tst_HarmonogramSchematu.moc"
