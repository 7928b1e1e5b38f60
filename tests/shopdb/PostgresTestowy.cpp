/*
 * Runs a private PostgreSQL server for one test program and lets tests reach it as a shop
 * database. The constructor first removes folders left by dead test processes, then fixes the
 * temporary folder, a port derived from the pid and a random superuser password. Uruchom calls
 * Przygotuj once to run initdb, starts postgres and polls pg_isready until it answers; on the
 * first start only, it creates the role and database with psql and writes the ODBC files. initdb
 * and psql run through Polecenie. Every failure passes through Niepowodzenie, which keeps the
 * message in blad_ and returns false.
 */
#include "PostgresTestowy.h"

#include "Narzedzie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The newest installed server's programs (Debian keeps them per version).
QString KatalogProgramow()
{
    // Folder names compare as numbers, newest first, so "16" comes before "9". A version folder
    // without initdb is skipped, and an empty result makes Przygotuj fail.
    QStringList wersje = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(wersje.begin(), wersje.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& w : wersje) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(w);
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    return {};
}

QString SterownikOdbc()
{
    // The first listed psqlODBC Unicode driver that exists wins; empty when none does, which
    // ZapiszOdbc reports.
    for (const char* s : {"/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so", "/usr/lib/aarch64-linux-gnu/odbc/psqlodbcw.so",
                          "/usr/lib/odbc/psqlodbcw.so"})
        if (QFile::exists(QString::fromLatin1(s)))
            return QString::fromLatin1(s);
    return {};
}

// Numeric ids for the server's account; the zero defaults are what value_or(Konto{}) hands over
// when no account was found.
struct Konto {
    uid_t uid = 0;
    gid_t gid = 0;
};

// Root runs the server as postgres; anyone else as themselves.
std::optional<Konto> KontoSerwera()
{
    // When not root, the current effective ids come back, and UstawDziecko then changes no
    // account; as root, a missing postgres account gives nullopt.
    if (geteuid() != 0)
        return Konto{geteuid(), getegid()};
    const passwd* pw = getpwnam("postgres");
    if (!pw)
        return std::nullopt;
    return Konto{pw->pw_uid, pw->pw_gid};
}

// In the child between fork and exec: the server's account, then the death signal (a change of
// account clears it, so it comes last).
void UstawDziecko(bool jakoPostgres, Konto konto)
{
    // Supplementary groups are dropped first and the gid is set before the uid, because setgid is
    // no longer allowed once the process has left root. Exit code 126 stops the command from
    // running under the wrong account.
    if (jakoPostgres && geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(konto.gid) != 0 || setuid(konto.uid) != 0)
            _exit(126);
    }
    prctl(PR_SET_PDEATHSIG, SIGINT);
}

QString WzorKatalogu()
{
    // QTemporaryDir replaces XXXXXX with random characters; the pid in the name is what
    // UsunPorzuconeKatalogi reads back.
    return QDir::tempPath() + QStringLiteral("/markolin-pg-%1-XXXXXX").arg(QCoreApplication::applicationPid());
}

// Folders of servers whose test program was killed before it could remove them (its server got
// SIGINT and ended with it).
void UsunPorzuconeKatalogi()
{
    // Group 1 captures the owner's pid from the folder name.
    const QRegularExpression wzor(QStringLiteral("^markolin-pg-(\\d+)-"));
    const QDir tmp(QDir::tempPath());
    for (const QString& nazwa : tmp.entryList({QStringLiteral("markolin-pg-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto m = wzor.match(nazwa);
        // A pid with no /proc entry means its process has ended, so the folder goes; if the pid
        // has been reused by another process, the folder stays.
        if (m.hasMatch() && !QFileInfo::exists(QStringLiteral("/proc/") + m.captured(1)))
            QDir(tmp.filePath(nazwa)).removeRecursively();
    }
}

} // namespace

// The comma expression runs the cleanup before the new folder is created. The port is 20000 plus
// pid mod 20000, so it lies in 20000..39999: pid 123456 gives 23456. The password is 64 random
// bits written in base 36.
PostgresTestowy::PostgresTestowy()
    : katalog_((UsunPorzuconeKatalogi(), WzorKatalogu())),
      port_(20000 + int(QCoreApplication::applicationPid() % 20000)),
      haslo_(QString::number(QRandomGenerator::global()->generate64(), 36))
{
    // With merged channels, stderr joins stdout in serwer.log, which Uruchom sets as the output
    // file.
    serwer_.setProcessChannelMode(QProcess::MergedChannels);
}

PostgresTestowy::~PostgresTestowy()
{
    // Stops the server before the members go, so katalog_ is removed after postgres has let go of
    // it.
    Zatrzymaj();
}

// The password is left empty here; the DSN and user come from the accessors.
QString PostgresTestowy::CiagPolaczenia() const
{
    // Read-only, as the program's ODBC preset connects.
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;User ID=%1;Password=;Data Source=%2;Mode=Read")
        .arg(Uzytkownik(), Dsn());
}

// Always returns false, so callers can write "return Niepowodzenie(...)". Only the last 3000 bytes
// of the server log are added, and only when the log is non-empty.
bool PostgresTestowy::Niepowodzenie(const QString& opis)
{
    blad_ = opis;
    QFile dziennik(katalog_.filePath(QStringLiteral("serwer.log")));
    if (dziennik.open(QIODevice::ReadOnly) && dziennik.size() > 0)
        blad_ += QStringLiteral("\nserwer.log:\n") + QString::fromLocal8Bit(dziennik.readAll().right(3000));
    return false;
}

// Runs one program to the end in the cluster folder. PGPASSWORD gives psql the superuser password,
// and C.UTF-8 fixes the locale. The program has 30 s to start and 120 s to finish, after which it
// is killed. A non-zero exit puts the command line and its output into the error.
bool PostgresTestowy::Polecenie(const QString& program, const QStringList& argumenty, bool jakoPostgres,
                                const QByteArray& wejscie)
{
    const std::optional<Konto> konto = KontoSerwera();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("PGPASSWORD"), haslo_);
    srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(srodowisko);
    p.setWorkingDirectory(katalog_.path());
    const Konto k = konto.value_or(Konto{});
    p.setChildProcessModifier([jakoPostgres, k] { UstawDziecko(jakoPostgres, k); });
    p.start(program, argumenty);
    if (!p.waitForStarted(30000))
        return Niepowodzenie(program + QStringLiteral(": ") + p.errorString());
    if (!wejscie.isEmpty())
        p.write(wejscie);
    // Closing stdin gives psql end of input, so it stops after the SQL it was sent.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return Niepowodzenie(program + QStringLiteral(": przekroczony czas"));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return Niepowodzenie(program + u' ' + argumenty.join(u' ') + QStringLiteral(":\n")
                             + QString::fromLocal8Bit(p.readAll()));
    return true;
}

// The steps are ordered: folders, password file, chown to the server's account, initdb. initdb
// reads the superuser password from the file, and scram-sha-256 then requires a password for every
// login.
bool PostgresTestowy::Przygotuj()
{
    bin_ = KatalogProgramow();
    if (bin_.isEmpty())
        return Niepowodzenie(QStringLiteral("no PostgreSQL server in /usr/lib/postgresql: run scripts/install-deps"));
    const std::optional<Konto> konto = KontoSerwera();
    if (!konto)
        return Niepowodzenie(QStringLiteral("no postgres user to run the server as"));
    const QString d = katalog_.path();
    // gniazdo holds the Unix socket and odbc the ini files that ZapiszOdbc writes.
    QDir(d).mkpath(QStringLiteral("gniazdo"));
    QDir(d).mkpath(QStringLiteral("odbc"));
    QFile hasloPliku(d + QStringLiteral("/haslo"));
    if (!hasloPliku.open(QIODevice::WriteOnly) || hasloPliku.write(haslo_.toUtf8()) < 0)
        return Niepowodzenie(QStringLiteral("cannot write the password file"));
    hasloPliku.close();
    // The server's account owns its folders; root still reaches them.
    for (const QString& sciezka : {d, d + QStringLiteral("/gniazdo"), d + QStringLiteral("/haslo")})
        if (chown(QFile::encodeName(sciezka).constData(), konto->uid, konto->gid) != 0)
            return Niepowodzenie(QStringLiteral("chown %1 failed").arg(sciezka));
    if (!Polecenie(bin_ + QStringLiteral("/initdb"),
                   {QStringLiteral("-D"), d + QStringLiteral("/dane"), QStringLiteral("-U"), QStringLiteral("postgres"),
                    QStringLiteral("--pwfile=") + d + QStringLiteral("/haslo"), QStringLiteral("--auth=scram-sha-256"),
                    QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                    QStringLiteral("--no-sync")},
                   true))
        return false;
    // The password file is needed only by initdb and is removed after it succeeds.
    QFile::remove(d + QStringLiteral("/haslo"));
    przygotowany_ = true;
    return true;
}

// Writes the DSN to odbc.ini and the driver entry to odbcinst.ini, then points unixODBC at them
// through the environment. Settings loaded before these variables change are not affected.
bool PostgresTestowy::ZapiszOdbc()
{
    const QString sterownik = SterownikOdbc();
    if (sterownik.isEmpty())
        return Niepowodzenie(QStringLiteral("psqlodbcw.so not found: run scripts/install-deps (odbc-postgresql)"));
    const QString d = katalog_.filePath(QStringLiteral("odbc"));
    // Rows are fetched 100 at a time, so that a server that goes away in the middle of a
    // result is met in the middle of reading it.
    const QByteArray odbcIni = QStringLiteral("[%1]\nDriver = %2\nServername = %3\nPort = %4\nDatabase = %5\n"
                                              "UseDeclareFetch = 1\nFetch = 100\n")
                                   .arg(Dsn(), sterownik, katalog_.filePath(QStringLiteral("gniazdo")))
                                   .arg(port_)
                                   .arg(Baza())
                                   .toUtf8();
    QFile ini(d + QStringLiteral("/odbc.ini"));
    QFile inst(d + QStringLiteral("/odbcinst.ini"));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(odbcIni) < 0 || !inst.open(QIODevice::WriteOnly)
        || inst.write(QStringLiteral("[PostgreSQL Unicode]\nDriver = %1\n").arg(sterownik).toUtf8()) < 0)
        return Niepowodzenie(QStringLiteral("cannot write the ODBC configuration"));
    qputenv("ODBCSYSINI", QFile::encodeName(d));
    qputenv("ODBCINI", QFile::encodeName(d + QStringLiteral("/odbc.ini")));
    return true;
}

// pierwszy is read before Przygotuj sets przygotowany_, so it marks the start that must also
// create the role and database.
bool PostgresTestowy::Uruchom()
{
    const bool pierwszy = !przygotowany_;
    if (pierwszy && !Przygotuj())
        return false;
    const std::optional<Konto> konto = KontoSerwera();
    const Konto k = konto.value_or(Konto{});
    // Append keeps the log of earlier runs across restarts, and Niepowodzenie quotes that log.
    serwer_.setStandardOutputFile(katalog_.filePath(QStringLiteral("serwer.log")), QIODevice::Append);
    serwer_.setChildProcessModifier([k] { UstawDziecko(true, k); });
    // An empty listen_addresses leaves only the socket. fsync and full_page_writes off skip
    // flushes to disk.
    serwer_.start(bin_ + QStringLiteral("/postgres"),
                  {QStringLiteral("-D"), katalog_.filePath(QStringLiteral("dane")), QStringLiteral("-k"),
                   katalog_.filePath(QStringLiteral("gniazdo")), QStringLiteral("-p"), QString::number(port_),
                   QStringLiteral("-c"), QStringLiteral("listen_addresses="), QStringLiteral("-c"),
                   QStringLiteral("fsync=off"), QStringLiteral("-c"), QStringLiteral("full_page_writes=off")});
    if (!serwer_.waitForStarted(30000))
        return Niepowodzenie(QStringLiteral("postgres did not start: ") + serwer_.errorString());
    // Polls for up to 60 s at 100 ms intervals, giving each pg_isready 10 s. A server that has
    // exited fails at once instead of waiting out the limit.
    const QDeadlineTimer limit(60000);
    bool gotowy = false;
    while (!gotowy && !limit.hasExpired()) {
        if (serwer_.state() != QProcess::Running)
            return Niepowodzenie(QStringLiteral("postgres ended"));
        gotowy = UruchomNarzedzie(bin_ + QStringLiteral("/pg_isready"),
                                  {QStringLiteral("-q"), QStringLiteral("-h"), katalog_.filePath(QStringLiteral("gniazdo")),
                                   QStringLiteral("-p"), QString::number(port_)},
                                  10000)
                     .Udane();
        if (!gotowy)
            QThread::msleep(100);
    }
    if (!gotowy)
        return Niepowodzenie(QStringLiteral("postgres does not answer"));
    // On a restart after Zatrzymaj, the role, database and ODBC files already exist.
    if (!pierwszy)
        return true;
    // CREATE DATABASE cannot run inside a transaction: one statement per psql.
    const QStringList polecenia = {
        QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(Uzytkownik(), QString(Haslo()).replace(u'\'', QStringLiteral("''"))),
        QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(Baza(), Uzytkownik()),
    };
    // Apostrophes in the role password are doubled for the SQL literal. Any failed statement stops
    // the run, and the ODBC files are not written.
    for (const QString& polecenie : polecenia)
        if (!Polecenie(Psql(), {QStringLiteral("-X"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                QStringLiteral("-q"), QStringLiteral("-h"), katalog_.filePath(QStringLiteral("gniazdo")),
                                QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
                                QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("postgres"),
                                QStringLiteral("-c"), polecenie},
                       false))
            return false;
    return ZapiszOdbc();
}

// Logs in as postgres and feeds the SQL on stdin after SET ROLE.
bool PostgresTestowy::Sql(const QString& sql)
{
    // As the test role, so that it owns what it creates and reads it through ODBC.
    return Polecenie(Psql(),
                     {QStringLiteral("-X"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-q"),
                      QStringLiteral("-h"), katalog_.filePath(QStringLiteral("gniazdo")), QStringLiteral("-p"),
                      QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"),
                      Baza()},
                     false, (QStringLiteral("SET ROLE %1;\n").arg(Uzytkownik()) + sql).toUtf8());
}

bool PostgresTestowy::UstawHaslo(const QString& haslo)
{
    // haslo goes into the literal as is, so it must contain no apostrophe.
    return Sql(QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(Uzytkownik(), haslo));
}

QString PostgresTestowy::Psql() const
{
    const QString psql = bin_ + QStringLiteral("/psql");
    // Falls back to the psql found on PATH.
    return QFile::exists(psql) ? psql : QStringLiteral("psql");
}

// A server that is not running counts as stopped. SIGINT asks for a fast shutdown. After 30 s the
// server is killed and false is returned.
bool PostgresTestowy::Zatrzymaj()
{
    if (serwer_.state() == QProcess::NotRunning)
        return true;
    ::kill(pid_t(serwer_.processId()), SIGINT);
    if (!serwer_.waitForFinished(30000)) {
        serwer_.kill();
        serwer_.waitForFinished(5000);
        return false;
    }
    return true;
}
