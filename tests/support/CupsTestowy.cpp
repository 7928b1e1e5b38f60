#include "CupsTestowy.h"

#include "Narzedzie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString Cupsd = QStringLiteral("/usr/sbin/cupsd");
const QString CupsPdf = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString PpdCupsPdf = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString KatalogCupsPdf = QStringLiteral("/etc/cups"); // fixed in the backend

QByteArray PlikiCupsd(const QString& d)
{
    return QStringLiteral("ServerRoot %1\n"
                          "RequestRoot %1/spool\n"
                          "TempDir %1/spool/tmp\n"
                          "CacheDir %1/cache\n"
                          "StateDir %1/state\n"
                          "ServerKeychain %1/ssl\n"
                          "ErrorLog %1/log/error_log\n"
                          "AccessLog %1/log/access_log\n"
                          "PageLog %1/log/page_log\n"
                          "User lp\n"
                          "Group lp\n"
                          "SystemGroup root\n"
                          "FileDevice No\n")
        .arg(d)
        .toLocal8Bit();
}

// Only a local socket and no authentication: nobody else can reach this scheduler.
QByteArray KonfiguracjaCupsd(const QString& d)
{
    return QStringLiteral("Listen %1/cups.sock\n"
                          "Browsing No\n"
                          "WebInterface No\n"
                          "LogLevel info\n"
                          "DefaultAuthType None\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        .arg(d)
        .toLocal8Bit();
}

QByteArray KonfiguracjaCupsPdf(const QString& d, const QString& kolejka)
{
    return QStringLiteral("Out %1/pdf/%2\n"
                          "Spool %1/cups-pdf-spool\n"
                          "Log %1/log\n"
                          "GSTmp %1/spool/tmp\n")
        .arg(d, kolejka)
        .toLocal8Bit();
}

// Configurations left in /etc/cups by a test program that was killed before it could remove them.
void UsunPorzuconeKonfiguracje()
{
    const QRegularExpression wzor(QStringLiteral("^cups-pdf-markolin-(\\d+)-.*\\.conf$"));
    const QDir katalog(KatalogCupsPdf);
    for (const QString& nazwa : katalog.entryList({QStringLiteral("cups-pdf-markolin-*.conf")}, QDir::Files)) {
        const auto m = wzor.match(nazwa);
        if (m.hasMatch() && !QFileInfo::exists(QStringLiteral("/proc/") + m.captured(1)))
            QFile::remove(katalog.filePath(nazwa));
    }
}

} // namespace

CupsTestowy::CupsTestowy()
{
    // cupsd hands the spool to filters running as lp: they must get into the folder.
    QFile::setPermissions(katalog_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

CupsTestowy::~CupsTestowy()
{
    Zatrzymaj();
}

QString CupsTestowy::Przeszkoda()
{
    if (geteuid() != 0)
        return QStringLiteral("a private cupsd needs root (it runs its filters as lp)");
    return {};
}

bool CupsTestowy::Uruchom()
{
    for (const QString& plik : {Cupsd, CupsPdf, PpdCupsPdf})
        if (!QFileInfo::exists(plik))
            return Niepowodzenie(plik + QStringLiteral(" is missing: run scripts/install-deps"));
    UsunPorzuconeKonfiguracje();
    const QString d = katalog_.path();
    for (const char* folder : {"spool/tmp", "cache", "state", "ssl", "log", "pdf", "cups-pdf-spool"})
        QDir(d).mkpath(QString::fromLatin1(folder));
    if (!Zapisz(d + QStringLiteral("/cups-files.conf"), PlikiCupsd(d))
        || !Zapisz(d + QStringLiteral("/cupsd.conf"), KonfiguracjaCupsd(d)))
        return false;
    qputenv("CUPS_SERVER", Gniazdo().toLocal8Bit());

    // Into a file, not a pipe that nobody reads and that would stop cupsd when full.
    cupsd_.setStandardOutputFile(d + QStringLiteral("/log/cupsd.out"));
    cupsd_.start(Cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                         QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000))
        return Niepowodzenie(QStringLiteral("cupsd did not start: ") + cupsd_.errorString());
    const QDeadlineTimer limit(20000);
    while (!limit.hasExpired()) {
        if (cupsd_.state() != QProcess::Running)
            return Niepowodzenie(QStringLiteral("cupsd ended"));
        if (QFileInfo::exists(Gniazdo()) && Polecenie(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
            return true;
        QThread::msleep(100);
    }
    return Niepowodzenie(QStringLiteral("cupsd does not answer on ") + Gniazdo());
}

bool CupsTestowy::DodajKolejke(const QString& nazwa)
{
    const QString konfiguracja = KatalogCupsPdf + QStringLiteral("/cups-pdf-") + Instancja(nazwa) + QStringLiteral(".conf");
    if (!Zapisz(konfiguracja, KonfiguracjaCupsPdf(katalog_.path(), nazwa)))
        return false;
    konfiguracjeCupsPdf_.append(konfiguracja);
    return Polecenie(QStringLiteral("lpadmin"), {QStringLiteral("-p"), nazwa, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("cups-pdf:/") + Instancja(nazwa), QStringLiteral("-P"),
                                                 PpdCupsPdf});
}

bool CupsTestowy::UsunKolejke(const QString& nazwa)
{
    const bool usunieta = Polecenie(QStringLiteral("lpadmin"), {QStringLiteral("-x"), nazwa});
    const QString konfiguracja = KatalogCupsPdf + QStringLiteral("/cups-pdf-") + Instancja(nazwa) + QStringLiteral(".conf");
    QFile::remove(konfiguracja);
    konfiguracjeCupsPdf_.removeAll(konfiguracja);
    return usunieta;
}

QStringList CupsTestowy::CzekajNaPdf(const QString& kolejka, int ms)
{
    const QDeadlineTimer limit(ms);
    QByteArray zadania;
    while (!limit.hasExpired()) {
        if (!Polecenie(QStringLiteral("lpstat"), {QStringLiteral("-o"), kolejka}, &zadania))
            return {};
        if (zadania.trimmed().isEmpty()) {
            QDir pdf(katalog_.filePath(QStringLiteral("pdf/") + kolejka));
            QStringList pliki;
            for (const QString& nazwa : pdf.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
                pliki.append(pdf.filePath(nazwa));
            return pliki;
        }
        QThread::msleep(200);
    }
    Niepowodzenie(QStringLiteral("jobs still waiting: ") + QString::fromLocal8Bit(zadania));
    return {};
}

bool CupsTestowy::Polecenie(const QString& program, const QStringList& argumenty, QByteArray* wyjscie)
{
    const WynikNarzedzia wynik = UruchomNarzedzie(program, argumenty, 30000);
    if (wyjscie)
        *wyjscie = wynik.wyjscie;
    if (!wynik.Udane())
        return Niepowodzenie(program + u' ' + argumenty.join(u' ') + QStringLiteral(": ") + wynik.Opis());
    return true;
}

bool CupsTestowy::Zapisz(const QString& sciezka, const QByteArray& tresc)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size() || !plik.flush())
        return Niepowodzenie(sciezka + QStringLiteral(": ") + plik.errorString());
    return true;
}

bool CupsTestowy::Niepowodzenie(const QString& opis)
{
    blad_ = opis;
    for (const char* nazwa : {"log/cupsd.out", "log/error_log"}) {
        QFile dziennik(katalog_.filePath(QString::fromLatin1(nazwa)));
        if (dziennik.open(QIODevice::ReadOnly) && dziennik.size() > 0)
            blad_ += u'\n' + dziennik.fileName() + QStringLiteral(":\n")
                     + QString::fromLocal8Bit(dziennik.readAll().right(4000));
    }
    return false;
}

QString CupsTestowy::Instancja(const QString& kolejka) const
{
    return QStringLiteral("markolin-%1-%2").arg(QCoreApplication::applicationPid()).arg(kolejka);
}

void CupsTestowy::Zatrzymaj()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(15000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    for (const QString& konfiguracja : std::as_const(konfiguracjeCupsPdf_))
        QFile::remove(konfiguracja);
    konfiguracjeCupsPdf_.clear();
}
