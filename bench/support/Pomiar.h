#pragma once

#include "core/Komunikaty.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

// What every benchmark needs: boxes answered with their default button, and the best time of
// several rounds, each prepared outside the measured work.

class BezKomunikatow final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& k) override { return k.domyslna; }
};

inline double NajlepszyCzasMs(int rundy, const std::function<void()>& przygotuj, const std::function<void()>& praca)
{
    double najlepszy = 1e300;
    for (int i = 0; i < rundy; ++i) {
        przygotuj();
        QElapsedTimer zegar;
        zegar.start();
        praca();
        najlepszy = std::min(najlepszy, zegar.nsecsElapsed() / 1e6);
    }
    return najlepszy;
}
