#pragma once

#include "shopdb/PostepOperacji.h"

#include <QPointer>

class TformSplash;

// The progress of a product load on the start-up splash: the status line, the bar along its
// bottom and the counter label ("1234/5678"). A load from the menu shows the splash for the load
// and closes it after; a scheme run at start finds it shown and leaves it to close by its own
// timer once the program runs.
class PostepSplasha final : public PostepOperacji {
public:
    enum class PoWczytaniu { Zamknij, Zostaw };

    explicit PostepSplasha(TformSplash& splash, PoWczytaniu po = PoWczytaniu::Zamknij) : splash_(&splash), po_(po) {}

    void Pokaz(const QString& tekst, int od, int doKroku, const QString& krok) override;
    void Tekst(const QString& tekst) override;
    void Zakres(int od, int doKroku) override;
    void Ustaw(int pozycja, const QString& krok) override;
    void Zamknij() override;

private:
    void Odmaluj();

    QPointer<TformSplash> splash_;
    PoWczytaniu po_;
};
