#pragma once

#include "logika/Ustawienia.h"

#include <QString>

enum class TrybIr { Wymuszony, Automatyczny, Brak };
enum class SposobKonca { Klawisz, Odliczanie, Natychmiast };
enum class SposobPokazania { Domyslny, Zminimalizowany, Przywrocony };

// Tunable values of the link, from the words of "    inne".
struct ParametryTransmisji {
    int tmo = 60;  // seconds for one packet
    int t2 = 450;  // ms; with 650 more the display shows the waiting state
    int pkl = 227; // payload bytes of a data packet
};

// What the settings mean for one run, read once from their texts.
struct Parametry {
    QString nazwaPortu; // empty when the value names no port
    int szybkosc = 0;
    TrybIr ir = TrybIr::Automatyczny;
    SposobKonca koniec = SposobKonca::Klawisz;
    int sekundyKonca = 0;
    ParametryTransmisji transmisja;
    SposobPokazania pokazanie = SposobPokazania::Domyslny;
    bool naWierzchu = false;
    bool wysokiPriorytet = false;
    bool diagnostyka = false;

    [[nodiscard]] static Parametry Z(const ustawienia& u);
    // The packet length is one byte and a packet must carry something; a time limit must be positive.
    [[nodiscard]] bool Poprawne() const;
};

// The number at the start of a text as the C library reads it: spaces, a sign, digits; 0 when none.
[[nodiscard]] int LiczbaNaPoczatku(QStringView tekst);
// "port COM": a number n is the n-th serial port; a value starting with "/" is a device path.
[[nodiscard]] QString NazwaPortu(const QString& wartosc);
