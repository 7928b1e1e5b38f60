#pragma once

#include "logika/Ekran.h"

#include <QPointer>

class TformLoad;

// Hands the worker's display calls over to the main window's thread; the worker never waits.
class EkranOkna final : public Ekran {
public:
    explicit EkranOkna(TformLoad* okno) : okno_(okno) {}

    void Pokaz(const StanOkna& stan) override;
    void PokazUstawienia(const ustawienia& u) override;
    void UstawPokazanie(SposobPokazania sposob, bool naWierzchu) override;
    void PokazPomoc(SposobKonca koniec) override;
    void Zakoncz(int kod, SposobKonca koniec, int sekundy) override;

private:
    template <typename F> void WOknie(F&& dzialanie);

    QPointer<TformLoad> okno_;
};
