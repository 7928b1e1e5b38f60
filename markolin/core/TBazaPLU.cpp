/*
 * Fills, totals, sorts and searches the in-memory product table. Each sort orders the first
 * LiczbaPLU entries by one text field. SzukajKod and SzukajKodPaskowy binary-search by comparing
 * Windows-1250 bytes, so a search is only valid right after the matching SortujKod or
 * SortujKodPaskowy.
 */
#include "core/TBazaPLU.h"

#include "core/AlgorytmyTablic.h"
#include "core/Tekst.h"


int TBazaPLU::Dodaj(const tPLU& plu)
{
    Q_ASSERT(!Pelna());
    // The one-based entry LiczbaPLU+1 sits at zero-based slot LiczbaPLU. With a count of 0, slot 0
    // is written and 1 is returned.
    wpisy_[size_t(LiczbaPLU)] = plu;
    return ++LiczbaPLU;
}

void TBazaPLU::PoliczCenowki()
{
    std::int32_t suma = 0;
    // The total is taken over the used entries only; entries above LiczbaPLU are ignored even if
    // they still hold values.
    for (int i = 1; i <= LiczbaPLU; ++i)
        suma += (*this)[i].IloscDoDruku;
    LiczbaCenowek = suma;
}

void TBazaPLU::SortujNazwa(bool trybPorownania)
{
    SortujWielkimi(&tPLU::Nazwa, trybPorownania ? Porownanie::Bajtowo : Porownanie::Polsku);
}

void TBazaPLU::SortujGrupa(bool trybPorownania)
{
    SortujWielkimi(&tPLU::Grupa, trybPorownania ? Porownanie::Polsku : Porownanie::Bajtowo);
}

void TBazaPLU::SortujKod()
{
    SortujBajtowo(&tPLU::Kod);
}

void TBazaPLU::SortujKodPaskowy()
{
    SortujBajtowo(&tPLU::KodPaskowy);
}

void TBazaPLU::SortujWielkimi(QString tPLU::*pole, Porownanie porownanie)
{
    // Both modes upper-case the field first, so case never changes the order. Polish mode compares
    // with Tekst::PorownajPolsku, and byte mode compares the Windows-1250 bytes.
    if (porownanie == Porownanie::Polsku)
        SortujWedlugKluczy<QString>(
            wpisy_, LiczbaPLU, [pole](const tPLU& p) { return Tekst::Wielkie(p.*pole); },
            [](const QString& a, const QString& b) { return Tekst::PorownajPolsku(a, b) < 0; });
    else
        SortujWedlugKluczy<QByteArray>(
            wpisy_, LiczbaPLU, [pole](const tPLU& p) { return Tekst::Do1250(Tekst::Wielkie(p.*pole)); },
            [](const QByteArray& a, const QByteArray& b) { return a < b; });
}

void TBazaPLU::SortujBajtowo(QString tPLU::*pole)
{
    // No upper-casing here, unlike names and groups: codes are ordered exactly as the byte search
    // in Szukaj will compare them.
    SortujWedlugKluczy<QByteArray>(
        wpisy_, LiczbaPLU, [pole](const tPLU& p) { return Tekst::Do1250(p.*pole); },
        [](const QByteArray& a, const QByteArray& b) { return a < b; });
}

int TBazaPLU::Szukaj(QString tPLU::*pole, const QString& klucz) const
{
    const QByteArray szukany = Tekst::Do1250(klucz);
    // The search compares the same Windows-1250 bytes the byte sorts use. The search key is
    // converted once, outside the comparison.
    return SzukajPolowkowo(LiczbaPLU, [&](int i) { return szukany.compare(Tekst::Do1250((*this)[i].*pole)); });
}

int TBazaPLU::SzukajKod(const QString& kod) const
{
    return Szukaj(&tPLU::Kod, kod);
}

int TBazaPLU::SzukajKodPaskowy(const QString& kodPaskowy) const
{
    return Szukaj(&tPLU::KodPaskowy, kodPaskowy);
}
