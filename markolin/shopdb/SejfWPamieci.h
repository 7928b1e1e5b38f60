#pragma once

#include "shopdb/SejfHasel.h"

#include <QHash>

// A secret store in memory, for tests: it keeps what it is given, or, when `dostepny` is false,
// answers like a platform without a store. Every call is counted.
class SejfWPamieci final : public SejfHasel {
public:
    [[nodiscard]] WynikSejfu Czytaj(const QString& nazwa) override
    {
        ++odczyty;
        if (!dostepny)
            return Niedostepny();
        if (!hasla.contains(nazwa))
            return {.stan = WynikSejfu::Stan::BrakWpisu, .haslo = {}, .blad = {}};
        return {.stan = WynikSejfu::Stan::Ok, .haslo = hasla.value(nazwa), .blad = {}};
    }
    [[nodiscard]] WynikSejfu Zapisz(const QString& nazwa, const QString& haslo) override
    {
        ++zapisy;
        if (!dostepny)
            return Niedostepny();
        hasla.insert(nazwa, haslo);
        return {};
    }
    [[nodiscard]] WynikSejfu Usun(const QString& nazwa) override
    {
        if (!dostepny)
            return Niedostepny();
        hasla.remove(nazwa);
        return {};
    }

    QHash<QString, QString> hasla;
    bool dostepny = true;
    int odczyty = 0;
    int zapisy = 0;

private:
    static WynikSejfu Niedostepny()
    {
        return {.stan = WynikSejfu::Stan::Niedostepny, .haslo = {}, .blad = QStringLiteral("brak usługi sekretów")};
    }
};
