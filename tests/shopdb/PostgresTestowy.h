#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private PostgreSQL server for one test program: a cluster made by initdb in a temporary
// folder, listening only on a Unix socket in that folder (no TCP port is opened), with password
// logins (scram-sha-256). It runs as the postgres user when the test runs as root, since
// PostgreSQL refuses to run as root. The test reaches it the way the program reaches a shop
// database: unixODBC and psqlODBC, through a DSN in a private odbc.ini (ODBCSYSINI, ODBCINI).
//
// The server is a child of the test process: the destructor stops it, and it gets SIGINT (fast
// shutdown) when the test process dies without stopping it.
class PostgresTestowy {
public:
    PostgresTestowy();
    ~PostgresTestowy();
    PostgresTestowy(const PostgresTestowy&) = delete;
    PostgresTestowy& operator=(const PostgresTestowy&) = delete;

    // Makes the cluster (first call only), starts the server, waits until it answers, creates the
    // role `Uzytkownik()` with `Haslo()` and its database `Baza()` (first start only), and writes
    // the ODBC configuration with the DSN `Dsn()`. Call before anything in the process uses ODBC.
    [[nodiscard]] bool Uruchom();
    // Fast shutdown: the server ends every session and stops; Uruchom starts it again.
    bool Zatrzymaj();
    [[nodiscard]] bool Dziala() const { return serwer_.state() == QProcess::Running; }

    // Runs SQL with psql on the test database, as the test role.
    [[nodiscard]] bool Sql(const QString& sql);
    // Gives the test role another password (no apostrophes); Haslo() stays its own.
    [[nodiscard]] bool UstawHaslo(const QString& haslo);

    [[nodiscard]] QString Dsn() const { return QStringLiteral("SklepTestowy"); }
    [[nodiscard]] QString Uzytkownik() const { return QStringLiteral("kasjer"); }
    // With a ";" and braces, so that the ODBC quoting of the password is tested too.
    [[nodiscard]] QString Haslo() const { return QStringLiteral("Ta;jne{h}as\u0142o"); }
    [[nodiscard]] QString Baza() const { return QStringLiteral("sklep"); }
    // "Provider=MSDASQL.1;...;User ID=kasjer;Password=;Data Source=SklepTestowy;Mode=Read"
    [[nodiscard]] QString CiagPolaczenia() const;

    [[nodiscard]] const QString& Blad() const { return blad_; }

private:
    bool Przygotuj();
    bool Polecenie(const QString& program, const QStringList& argumenty, bool jakoPostgres,
                   const QByteArray& wejscie = {});
    bool ZapiszOdbc();
    bool Niepowodzenie(const QString& opis);
    [[nodiscard]] QString Psql() const;

    // "markolin-pg-<pid>-XXXXXX": a folder left by a test that was killed is found and removed.
    QTemporaryDir katalog_;
    QProcess serwer_;
    QString bin_;
    bool przygotowany_ = false;
    int port_ = 0;
    QString haslo_; // the superuser's, random for each cluster
    QString blad_;
};

// Gives the test role its own password back when it goes: for a test that changed it.
struct PrzywrocHaslo {
    PostgresTestowy& pg;
    ~PrzywrocHaslo() { (void)pg.UstawHaslo(pg.Haslo()); }
};
