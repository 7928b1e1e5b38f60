#include "mainwindow/KolejnoscListy.h"

#include "core/TBazaPLU.h"
#include "mainwindow/TekstyOknaGlownego.h"

QString TekstSzukania(Kolejnosc kolejnosc)
{
    using namespace TekstyOknaGlownego;
    switch (kolejnosc) {
    case Kolejnosc::Nazwa:
        return SzukaniePoNazwie;
    case Kolejnosc::Kod:
        return SzukaniePoKodzie;
    case Kolejnosc::KodPaskowy:
        return SzukaniePoKodziePaskowym;
    case Kolejnosc::Grupa:
        return SzukaniePoGrupie;
    case Kolejnosc::Brak:
        break;
    }
    return ProsteSzukanie;
}

void SortujListe(TBazaPLU& produkty, Kolejnosc kolejnosc, bool trybPorownania)
{
    switch (kolejnosc) {
    case Kolejnosc::Nazwa:
        produkty.SortujNazwa(trybPorownania);
        break;
    case Kolejnosc::Kod:
        produkty.SortujKod();
        break;
    case Kolejnosc::KodPaskowy:
        produkty.SortujKodPaskowy();
        break;
    case Kolejnosc::Grupa:
        produkty.SortujGrupa(trybPorownania);
        break;
    case Kolejnosc::Brak:
        break;
    }
}
