#pragma once

#include "shopdb/PostepOperacji.h"

class TformSplash;

// The splash as the progress display of a scheme run's product load: the status line, the
// counter line and the bar. The splash stays after the load; it closes by its own timer once
// the program runs.
class PostepNaSplashu final : public PostepOperacji {
public:
    explicit PostepNaSplashu(TformSplash& splash) : splash_(splash) {}

    void Pokaz(const QString& tekst, int od, int doKroku, const QString& krok) override;
    void Tekst(const QString& tekst) override;
    void Zakres(int od, int doKroku) override;
    void Ustaw(int pozycja, const QString& krok) override;
    void Zamknij() override;

private:
    // The run keeps the program's thread busy: paint now.
    void Odswiez();

    TformSplash& splash_;
};
