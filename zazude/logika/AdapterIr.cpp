/*
 * Finds an infrared adapter on an open port by writing a probe byte at one speed after another
 * until the adapter echoes it back. It then writes a three-byte command (start, speed digit, end)
 * that switches the adapter to the transfer speed, and moves the port to that speed as well.
 */
#include "logika/AdapterIr.h"

#include "logika/PortKolektora.h"

#include <QDeadlineTimer>
#include <QThread>

#include <array>

namespace AdapterIr {
namespace {

constexpr char Proba = 0x0F;
constexpr char PoczatekPolecenia = 0x07;
constexpr char KoniecPolecenia = 0x51;

// The adapter names the five speeds by the digits "2" to "6".
char KodSzybkosci(int szybkosc)
{
    switch (szybkosc) {
    case 9600: return '2';
    case 19200: return '3';
    case 38400: return '4';
    case 57600: return '5';
    // Both 115200 and any speed not listed map to '6'.
    default: return '6';
    }
}

// The adapter gives no answer to a command byte, so a failed write shows only later, in the transfer.
void PiszPolecenie(PortKolektora& port, char bajt, const CzasyLacza& czasy)
{
    (void)port.pisz_port(QByteArrayView(&bajt, 1));
    QThread::msleep(czasy.pauzaIr);
}

} // namespace

bool sprawdz_ir(PortKolektora& port, int szybkosc, const CzasyLacza& czasy)
{
    // Failing to set the speed or to write the probe both count as no adapter at this speed.
    if (!port.UstawSzybkosc(szybkosc) || !port.pisz_port(QByteArrayView(&Proba, 1)))
        return false;
    const QDeadlineTimer koniec(czasy.probaIr);
    char bajt = 0;
    // Bytes other than the probe are read and skipped until the window runs out (probaIr, 30 ms by
    // default), so stray input cannot end the search early.
    while (!koniec.hasExpired()) {
        if (port.czytaj_port(&bajt, 1, int(koniec.remainingTime())) && bajt == Proba)
            return true;
    }
    return false;
}

bool inicjuj_ir(PortKolektora& port, int szybkoscTransmisji, const CzasyLacza& czasy)
{
    // DTR is on and RTS off while searching; both are switched on only after the speed command.
    port.UstawLinie(true, false);
    QThread::msleep(czasy.rozruchIr);

    // 38400 and 115200 appear twice, giving seven probes over five speeds; the first echo ends the
    // loop.
    static constexpr std::array<int, 7> szybkosciProb = {38400, 115200, 9600, 57600, 19200, 38400, 115200};
    bool znaleziony = false;
    for (int szybkosc : szybkosciProb)
        if ((znaleziony = sprawdz_ir(port, szybkosc, czasy)))
            break;
    if (!znaleziony)
        return false;

    PiszPolecenie(port, PoczatekPolecenia, czasy);
    PiszPolecenie(port, KodSzybkosci(szybkoscTransmisji), czasy);
    PiszPolecenie(port, KoniecPolecenia, czasy);
    port.UstawLinie(true, true);
    const bool ustawiony = port.UstawSzybkosc(szybkoscTransmisji);
    QThread::msleep(czasy.pauzaIr);
    // Only the port's change of speed decides the result; nothing checks whether the adapter
    // obeyed.
    return ustawiony;
}

} // namespace AdapterIr

