#pragma once

#include "logika/CzasyLacza.h"
#include "logika/Parametry.h"

#include <QByteArrayView>

#include <atomic>
#include <optional>
#include <chrono>

class PortKolektora;
class QIODevice;

// The counters of one run and the last answer, for the diagnostic line.
struct Diagnostyka {
    int licznik_nak = 0;
    int licznik_nieznanych = 0;
    int licznik_brak_odpowiedzi = 0;
    int licznik_bledow_zapisu = 0;
    int bajtowOdpowiedzi = 0; // 0..2
    quint8 pierwszyBajt = 0;
    quint8 drugiBajt = 0;
};

// What the transfer reports to the window as it goes.
class ObserwatorTransmisji {
public:
    virtual ~ObserwatorTransmisji() = default;
    // The collector accepted the header.
    virtual void widok_transmisji() = 0;
    // `szybkosc` in bytes per second, 0 while not known yet.
    virtual void pokaz_postep(qint64 wyslano, qint64 razem, bool oczekiwanie, qint64 szybkosc) = 0;
    virtual void pokaz_diagnostyke(const Diagnostyka& diagnostyka) = 0;
};

enum class WynikPakietu {
    Przyjety,
    PrzerwanoNaKomputerze,
    PrzerwanoNaKolektorze,
    UtrataSynchronizacji,
    PrzekroczonyCzas,
    BrakMiejsca,
    ZlyFormat,
};

[[nodiscard]] int kod_wyniku(WynikPakietu wynik);

// One transfer of one file over an open, set-up port: the header, the data packets, the end marker.
class Transmisja {
public:
    Transmisja(PortKolektora& port, ParametryTransmisji parametry, const std::atomic<bool>& przerwano,
               ObserwatorTransmisji& obserwator, CzasyLacza czasy = {});

    // The result code of the run, 0 when the collector accepted every packet.
    [[nodiscard]] int wyslij_plik(QIODevice& plik);
    // Sends one packet until it is accepted or the exchange fails.
    [[nodiscard]] WynikPakietu wyslij_pakiet(quint8 sekwencja, QByteArrayView dane);

    [[nodiscard]] const Diagnostyka& Liczniki() const { return diagnostyka_; }

private:
    using Zegar = std::chrono::steady_clock;

    void CzekajNaOdpowiedz();
    [[nodiscard]] std::optional<WynikPakietu> OcenOdpowiedz(std::chrono::milliseconds uplynelo);
    [[nodiscard]] bool JestWOdpowiedzi(char bajt) const;
    void ZmierzSzybkosc();

    PortKolektora& port_;
    ParametryTransmisji parametry_;
    const std::atomic<bool>& przerwano_;
    ObserwatorTransmisji& obserwator_;
    CzasyLacza czasy_;

    qint64 razem_ = 0;
    qint64 wyslano_ = 0;
    int dodatkoweOczekiwanie_ = czasy_.dodatkoweOczekiwanie;
    Zegar::time_point startZegara_ = Zegar::now();
    qint64 szybkosc_ = 0;
    Diagnostyka diagnostyka_;
};
