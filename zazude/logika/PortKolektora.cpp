/*
 * Wraps a QSerialPort for blocking use from one thread: otworz_port creates and opens it,
 * ustaw_port sets 8N1 at one of five speeds, and reads and writes then wait against deadlines.
 * Every operation first checks Otwarty. After a failed open or a failed ustaw_port, which closes
 * and drops the port, later calls therefore return false or do nothing. The write limit and the
 * closing pause come from the CzasyLacza given at construction.
 */
#include "logika/PortKolektora.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#endif

namespace {

// Waits until the bytes handed to the driver have left the computer.
void WyslijNaLinie(QSerialPort& port)
{
#ifdef Q_OS_WIN
    // On a serial handle, FlushFileBuffers and tcdrain both block until the driver has transmitted
    // its queued output.
    FlushFileBuffers(reinterpret_cast<HANDLE>(port.handle()));
#else
    ::tcdrain(int(port.handle()));
#endif
}

} // namespace

bool SzybkoscDozwolona(int szybkosc)
{
    return szybkosc == 9600 || szybkosc == 19200 || szybkosc == 38400 || szybkosc == 57600 || szybkosc == 115200;
}

PortKolektora::PortKolektora(CzasyLacza czasy) : czasy_(czasy) {}

PortKolektora::~PortKolektora() = default;

bool PortKolektora::Otwarty() const
{
    return port_ && port_->isOpen();
}

bool PortKolektora::otworz_port(const QString& nazwa)
{
    if (nazwa.isEmpty())
        return false;
    port_ = std::make_unique<QSerialPort>(nazwa);
    // The driver keeps 300 bytes each way; only the input side has a counterpart here.
    port_->setReadBufferSize(300);
    if (!port_->open(QIODevice::ReadWrite)) {
        // Dropping the object keeps Otwarty false after a failed open.
        port_.reset();
        return false;
    }
    UstawLinie(false, false);
    return true;
}

bool PortKolektora::ustaw_port(int szybkosc)
{
    if (!Otwarty())
        return false;
    // The chain stops at the first setting refused. A speed outside the five is rejected before
    // the port is touched.
    const bool ustawiony = SzybkoscDozwolona(szybkosc) && port_->setBaudRate(szybkosc)
                        && port_->setDataBits(QSerialPort::Data8) && port_->setParity(QSerialPort::NoParity)
                        && port_->setStopBits(QSerialPort::OneStop)
                        && port_->setFlowControl(QSerialPort::NoFlowControl)
                        && port_->clear(QSerialPort::AllDirections);
    if (!ustawiony)
        Zamknij();
    return ustawiony;
}

bool PortKolektora::UstawSzybkosc(int szybkosc)
{
    return Otwarty() && port_->setBaudRate(szybkosc);
}

void PortKolektora::UstawLinie(bool dtr, bool rts)
{
    if (!Otwarty())
        return;
    // Qt records the refusal as an error; clearing it keeps the later calls unaffected.
    if (!port_->setDataTerminalReady(dtr) || !port_->setRequestToSend(rts))
        port_->clearError();
}

bool PortKolektora::czytaj_port(char* dane, int n, int limitMs)
{
    if (!Otwarty())
        return false;
    const QDeadlineTimer koniec(limitMs);
    // Each wait is bounded by the time left, so the whole call never waits longer than limitMs.
    while (port_->bytesAvailable() < n) {
        const qint64 zostalo = koniec.remainingTime();
        if (zostalo <= 0 || !port_->waitForReadyRead(int(zostalo))) {
            // The partial bytes are still read into dane, so they leave the input as the header
            // promises.
            port_->read(dane, n);
            return false;
        }
    }
    // Fewer than n bytes counts as a failure.
    return port_->read(dane, n) == n;
}

bool PortKolektora::pisz_port(QByteArrayView dane)
{
    if (!Otwarty())
        return false;
    // A write Qt takes only in part fails at once.
    if (port_->write(dane.data(), dane.size()) != dane.size())
        return false;
    const QDeadlineTimer koniec(czasy_.zapis);
    // The whole queue must drain within czasy_.zapis (400 ms by default), measured once for all
    // the waits.
    while (port_->bytesToWrite() > 0) {
        const qint64 zostalo = koniec.remainingTime();
        if (zostalo <= 0 || !port_->waitForBytesWritten(int(zostalo))) {
            // What stayed behind must not reach the collector glued to the next attempt.
            port_->clear(QSerialPort::Output);
            return false;
        }
    }
    WyslijNaLinie(*port_);
    return true;
}

void PortKolektora::oproznij(int limitMs)
{
    char bajt = 0;
    // Each byte gets its full limitMs, so ten stray bytes at 50 ms take up to ten reads plus one
    // final 50 ms wait.
    while (czytaj_port(&bajt, 1, limitMs)) {
    }
}

void PortKolektora::OdrzucOdebrane()
{
    if (Otwarty())
        port_->clear(QSerialPort::Input);
}

void PortKolektora::zamknij_port()
{
    if (!Otwarty())
        return;
    // The result of this wait is ignored; closing goes ahead either way.
    if (port_->bytesToWrite() > 0)
        port_->waitForBytesWritten(czasy_.zapis);
    WyslijNaLinie(*port_);
    QThread::msleep(czasy_.zamkniecie);
    Zamknij();
}

void PortKolektora::Zamknij()
{
    if (port_)
        port_->close();
    // Resetting after close makes Otwarty false, so a later otworz_port starts from scratch.
    port_.reset();
}
