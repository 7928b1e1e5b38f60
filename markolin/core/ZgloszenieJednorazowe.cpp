/*
 * Says one warning per run: Zglos marks it said and either shows a box, or, while BezOperatora has
 * set a log, writes it there and keeps it until MaOperatora shows it.
 */
#include "core/ZgloszenieJednorazowe.h"

#include "core/Dziennik.h"
#include "core/Komunikaty.h"

#include <utility>

void ZgloszenieJednorazowe::MaOperatora()
{
    dziennik_ = nullptr;
    if (!odlozone_.isEmpty())
        Pokaz(std::exchange(odlozone_, QString()));
}

bool ZgloszenieJednorazowe::Zglos(const QString& tekst)
{
    if (zgloszono_)
        return false;
    zgloszono_ = true;
    if (!dziennik_) {
        Pokaz(tekst);
        return true;
    }
    PowiadomBezOperatora(*dziennik_, tekst);
    odlozone_ = tekst;
    return true;
}

void ZgloszenieJednorazowe::Pokaz(const QString& tekst)
{
    komunikaty_.Pokaz({.tekst = tekst, .ikona = Ikona::Ostrzezenie, .wlasciciel = {}});
}
