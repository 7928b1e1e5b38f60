/*
 * Ties each list order to its search caption, its sort on TBazaPLU and its prefix search.
 * Kolejnosc::Brak leaves the order unchanged and searches by name.
 */
#include "mainwindow/KolejnoscListy.h"

#include "core/TBazaPLU.h"
#include "core/Tekst.h"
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
    // Brak, and any value no case names, get the plain search caption.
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

std::optional<int> SzukajWListy(const TBazaPLU& produkty, Kolejnosc kolejnosc, const QString& tekst)
{
    if (tekst.isEmpty())
        return std::nullopt;
    // Codes are matched as typed; names and groups are compared with BezOgonkow applied to both
    // sides.
    const bool kod = kolejnosc == Kolejnosc::Kod || kolejnosc == Kolejnosc::KodPaskowy;
    const QString szukany = kod ? tekst : Tekst::BezOgonkow(tekst);
    // Products are numbered from 1 and scanned in their present order, so the first match in the
    // sorted list is the one returned; no match gives nothing.
    for (int e = 1; e <= produkty.LiczbaPLU; ++e) {
        const tPLU& p = produkty[e];
        switch (kolejnosc) {
        case Kolejnosc::Kod:
            if (p.Kod.startsWith(szukany))
                return e;
            break;
        case Kolejnosc::KodPaskowy:
            if (p.KodPaskowy.startsWith(szukany))
                return e;
            break;
        case Kolejnosc::Grupa:
            if (Tekst::BezOgonkow(p.Grupa).startsWith(szukany))
                return e;
            break;
        case Kolejnosc::Nazwa:
        case Kolejnosc::Brak:
            if (Tekst::BezOgonkow(p.Nazwa).startsWith(szukany))
                return e;
            break;
        }
    }
    return std::nullopt;
}
