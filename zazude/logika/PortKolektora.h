#pragma once

#include "logika/CzasyLacza.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

class QSerialPort;

// The serial port to the collector or its IR adapter, used from one thread with blocking calls.
class PortKolektora {
public:
    explicit PortKolektora(CzasyLacza czasy = {});
    ~PortKolektora();
    PortKolektora(const PortKolektora&) = delete;
    PortKolektora& operator=(const PortKolektora&) = delete;

    // Exclusively; the port starts with DTR and RTS off.
    [[nodiscard]] bool otworz_port(const QString& nazwa);
    // 8N1, no flow control, at one of the five speeds; empties both directions. Closes the port on failure.
    [[nodiscard]] bool ustaw_port(int szybkosc);
    // Only the speed, as the IR probes change it; other settings stay.
    [[nodiscard]] bool UstawSzybkosc(int szybkosc);
    // Devices without modem lines (a pseudo-terminal) refuse this; that is no failure.
    void UstawLinie(bool dtr, bool rts);
    // Succeeds only when all `n` bytes came within `limitMs`; bytes that came are consumed either way.
    [[nodiscard]] bool czytaj_port(char* dane, int n, int limitMs);
    // Succeeds when every byte was handed to the line within the write limit.
    [[nodiscard]] bool pisz_port(QByteArrayView dane);
    // Discards input: reads single bytes, each within `limitMs`, until one does not come.
    void oproznij(int limitMs);
    // Discards what has come so far, without waiting.
    void OdrzucOdebrane();
    void zamknij_port();

    [[nodiscard]] bool Otwarty() const;

private:
    void Zamknij();

    CzasyLacza czasy_;
    std::unique_ptr<QSerialPort> port_;
};

[[nodiscard]] bool SzybkoscDozwolona(int szybkosc);
