#pragma once

#include "shopdb/PostepOperacji.h"

#include <QStringList>

#include <functional>

// A progress display that writes down every call, and can act when rows arrive (a test stops a
// server there).
class PostepTestowy final : public PostepOperacji {
public:
    void Pokaz(const QString& tekst, int od, int doKroku, const QString& krok) override
    {
        zapis.append(QStringLiteral("Pokaz %1 %2..%3 %4").arg(tekst).arg(od).arg(doKroku).arg(krok));
        otwarty = true;
    }
    void Tekst(const QString& tekst) override { zapis.append(QStringLiteral("Tekst ") + tekst); }
    void Zakres(int od, int doKroku) override { zapis.append(QStringLiteral("Zakres %1..%2").arg(od).arg(doKroku)); }
    void Ustaw(int pozycja, const QString& krok) override
    {
        zapis.append(QStringLiteral("Ustaw %1 %2").arg(pozycja).arg(krok));
    }
    void Zamknij() override
    {
        zapis.append(QStringLiteral("Zamknij"));
        otwarty = false;
    }
    void Pobrano(int wiersze) override
    {
        if (naPobraniu)
            naPobraniu(wiersze);
    }

    // The calls that start with `poczatek`.
    [[nodiscard]] QStringList Wywolania(const QString& poczatek) const
    {
        QStringList wynik;
        for (const QString& z : zapis)
            if (z.startsWith(poczatek))
                wynik.append(z);
        return wynik;
    }

    QStringList zapis;
    bool otwarty = false;
    std::function<void(int)> naPobraniu;
};
