#include "shopdb/PostepNaOknie.h"

PostepNaOknie::PostepNaOknie(Postep& okno, QString tytul) : okno_(okno), tytul_(std::move(tytul)) {}

void PostepNaOknie::Pokaz(const QString& tekst, int od, int doKroku, const QString& krok)
{
    tekst_ = tekst;
    od_ = od;
    do_ = doKroku;
    krok_ = krok;
    okno_.PokazPostep(od_, do_, tekst_, tytul_, krok_, 0);
    otwarte_ = true;
}

void PostepNaOknie::Tekst(const QString& tekst)
{
    if (otwarte_)
        Pokaz(tekst, od_, do_, krok_);
}

void PostepNaOknie::Zakres(int od, int doKroku)
{
    if (otwarte_)
        Pokaz(tekst_, od, doKroku, krok_);
}

void PostepNaOknie::Ustaw(int pozycja, const QString& krok)
{
    krok_ = krok;
    if (otwarte_)
        okno_.UstawPostep(pozycja, krok);
}

void PostepNaOknie::Zamknij()
{
    otwarte_ = false;
    okno_.ZamknijPostep();
}
