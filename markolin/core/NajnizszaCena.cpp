#include "core/NajnizszaCena.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::optional<Obnizka> ObliczObnizke(std::span<const ZmianaCeny> zmiany)
{
    if (zmiany.size() < 2)
        return std::nullopt;
    const ZmianaCeny& ostatnia = zmiany.back();
    if (ostatnia.grosze >= zmiany[zmiany.size() - 2].grosze)
        return std::nullopt;
    // A change is in effect from its day until the day before the next one: it counts when the
    // next one came after the window's first day.
    const QDate poczatek = ostatnia.dzien.addDays(-DniPrzedObnizka);
    qint64 najnizsza = zmiany[zmiany.size() - 2].grosze;
    for (size_t i = 0; i + 1 < zmiany.size(); ++i)
        if (zmiany[i + 1].dzien > poczatek)
            najnizsza = std::min(najnizsza, zmiany[i].grosze);
    return Obnizka{ostatnia.dzien, ostatnia.grosze, najnizsza};
}

bool ObnizkaCeny(const Obnizka& obnizka, double cena1)
{
    return std::isfinite(cena1) && std::llround(cena1 * 100.0) == obnizka.cena;
}

QString TekstObnizki(const Obnizka& o)
{
    if (o.najnizsza <= 0)
        return {};
    // In whole grosze, so that a half is a half: 7,96 against 8,00 is -0,5 %, written "-1%".
    const qint64 licznik = (o.cena - o.najnizsza) * 100;
    qint64 procent = licznik / o.najnizsza;
    if (2 * std::abs(licznik % o.najnizsza) >= o.najnizsza)
        procent += licznik < 0 ? -1 : 1;
    return (procent > 0 ? QStringLiteral("+") : QString()) + QString::number(procent) + u'%';
}
