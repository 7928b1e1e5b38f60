#pragma once

#include "core/Komunikaty.h"

#include <QList>
#include <QQueue>

// Message boxes for tests: every box is kept, and answered from the script in order; when the
// script is empty, the box's default button answers.
class KomunikatySkryptowe final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& komunikat) override
    {
        pokazane.append(komunikat);
        return odpowiedzi.isEmpty() ? komunikat.domyslna : odpowiedzi.dequeue();
    }

    [[nodiscard]] QStringList Teksty() const
    {
        QStringList teksty;
        for (const Komunikat& k : pokazane)
            teksty.append(k.tekst);
        return teksty;
    }

    QList<Komunikat> pokazane;
    QQueue<Odpowiedz> odpowiedzi;
};
