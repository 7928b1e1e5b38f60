#pragma once

#include "logika/CzasyLacza.h"
#include "logika/Parametry.h"
#include "logika/Transmisja.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class QThread;

// Keeps what the transfer reported; read only after the transfer has ended.
class ObserwatorTestowy final : public ObserwatorTransmisji {
public:
    void widok_transmisji() override { ++widokow; }
    void pokaz_postep(qint64 wyslano, qint64, bool oczekiwanie, qint64 szybkosc) override
    {
        if (oczekiwanie)
            ++oczekiwan;
        else
            postep.append(wyslano);
        ostatniaSzybkosc = szybkosc;
    }
    void pokaz_diagnostyke(const Diagnostyka& d) override { diagnostyka = d; }

    int widokow = 0;
    int oczekiwan = 0;
    QList<qint64> postep;
    qint64 ostatniaSzybkosc = 0;
    Diagnostyka diagnostyka;
};

// The tool's side of a link test: sends `zawartosc` as a file over the port `sciezka` on its own thread.
class Nadawca {
public:
    Nadawca(const QString& sciezka, QByteArray zawartosc, ParametryTransmisji parametry, CzasyLacza czasy);
    ~Nadawca();

    // The result code of wyslij_plik, -1 when the port could not be set up.
    [[nodiscard]] int Wynik();
    // The same, or nothing when the transfer has not ended within `limitMs`.
    [[nodiscard]] std::optional<int> Wynik(int limitMs);

    std::atomic<bool> przerwano = false;
    ObserwatorTestowy obserwator;
    std::chrono::steady_clock::time_point koniec; // when wyslij_plik returned

private:
    std::unique_ptr<QThread> watek_;
    int wynik_ = -1;
};

// The link's own times, except the pause before closing, which only slows the tests down.
[[nodiscard]] CzasyLacza CzasyTestu();
