#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A private CUPS scheduler for one test program, so that a job takes the road it takes to a
// shop's printer. Everything of it lives in a temporary folder: configuration, spool, cache,
// state, logs and the socket DIR/cups.sock, which CUPS_SERVER names for this process and the tools
// it starts. Queues print through the cups-pdf backend into DIR/pdf/<queue>.
//
// cupsd must start as root (it runs its filters as lp; it refuses to run them as root). The
// cups-pdf backend reads its settings only from /etc/cups, so each queue gets a configuration
// /etc/cups/cups-pdf-<instance>.conf of its own (the device URI cups-pdf:/<instance> selects it),
// with a unique instance name; it is removed when the queue or the scheduler goes.
//
// The scheduler is a child of the test process: the destructor stops it, and it gets SIGTERM
// when the test process dies without stopping it.
class CupsTestowy {
public:
    CupsTestowy();
    ~CupsTestowy();
    CupsTestowy(const CupsTestowy&) = delete;
    CupsTestowy& operator=(const CupsTestowy&) = delete;

    // Why this machine cannot run one (not root); empty when it can.
    [[nodiscard]] static QString Przeszkoda();

    // Starts cupsd and waits until it answers; sets CUPS_SERVER. Call before anything in the
    // process asks CUPS for its printers: the CUPS library keeps the first server it used.
    [[nodiscard]] bool Uruchom();
    [[nodiscard]] bool DodajKolejke(const QString& nazwa);
    [[nodiscard]] bool UsunKolejke(const QString& nazwa);
    // Waits until the queue has no unfinished job; then the PDF files cups-pdf wrote for it.
    [[nodiscard]] QStringList CzekajNaPdf(const QString& kolejka, int ms = 60000);
    // The tool's run with this scheduler (lpstat, lpadmin...).
    [[nodiscard]] bool Polecenie(const QString& program, const QStringList& argumenty, QByteArray* wyjscie = nullptr);

    // What went wrong last, with the scheduler's log, for a failure message.
    [[nodiscard]] const QString& Blad() const { return blad_; }
    [[nodiscard]] QString Gniazdo() const { return katalog_.filePath(QStringLiteral("cups.sock")); }

private:
    bool Zapisz(const QString& sciezka, const QByteArray& tresc);
    bool Niepowodzenie(const QString& opis);
    [[nodiscard]] QString Instancja(const QString& kolejka) const;
    void Zatrzymaj();

    QTemporaryDir katalog_;
    QProcess cupsd_;
    QStringList konfiguracjeCupsPdf_; // files this scheduler put into /etc/cups
    QString blad_;
};
