#include "core/ZgloszenieJednorazowe.h"

#include "core/Dziennik.h"
#include "core/Komunikaty.h"

#include <QCoreApplication>

#include <cstdio>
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
    const QString linia = tekst.simplified();
    dziennik_->DopiszLog(linia);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(linia));
    std::fflush(stderr);
    odlozone_ = tekst;
    return true;
}

void ZgloszenieJednorazowe::Pokaz(const QString& tekst)
{
    komunikaty_.Pokaz({.tekst = tekst, .ikona = Ikona::Ostrzezenie, .wlasciciel = {}});
}
