#pragma once

#include "shopdb/PostepOperacji.h"

#include <QPointer>

class TformSplash;

// The progress of a product load on the start-up splash: the status line, the bar along its
// bottom and the counter label ("1234/5678"). The splash is shown for the load and closed
// after it.
class PostepSplasha final : public PostepOperacji {
public:
    explicit PostepSplasha(TformSplash& splash) : splash_(&splash) {}

    void Pokaz(const QString& tekst, int od, int doKroku, const QString& krok) override;
    void Tekst(const QString& tekst) override;
    void Zakres(int od, int doKroku) override;
    void Ustaw(int pozycja, const QString& krok) override;
    void Zamknij() override;

private:
    void Odmaluj();

    QPointer<TformSplash> splash_;
};
