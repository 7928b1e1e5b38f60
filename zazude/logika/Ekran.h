#pragma once

#include "logika/Parametry.h"
#include "logika/StanOkna.h"
#include "logika/Ustawienia.h"

// The window side as the worker sees it. Every call only hands something over to the window
// thread; none waits for the window.
class Ekran {
public:
    virtual ~Ekran() = default;
    virtual void Pokaz(const StanOkna& stan) = 0;
    // For the information window.
    virtual void PokazUstawienia(const ustawienia& u) = 0;
    virtual void UstawPokazanie(SposobPokazania sposob, bool naWierzchu) = 0;
    // The help; the run then ends with code 0.
    virtual void PokazPomoc(SposobKonca koniec) = 0;
    // The end of the run: the result window as `koniec` says, then the exit with `kod`.
    virtual void Zakoncz(int kod, SposobKonca koniec, int sekundy) = 0;
};
