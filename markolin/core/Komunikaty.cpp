#include "core/Komunikaty.h"

void Komunikaty::Blad(const QString& tekst, QObject* wlasciciel)
{
    Pokaz({.tekst = tekst, .ikona = Ikona::Blad, .wlasciciel = wlasciciel});
}

void Komunikaty::Informacja(const QString& tekst, QObject* wlasciciel)
{
    Pokaz({.tekst = tekst, .ikona = Ikona::Informacja, .wlasciciel = wlasciciel});
}

bool Komunikaty::PytanieTakNie(const QString& tekst, bool domyslnieNie, QObject* wlasciciel)
{
    return Pokaz({.tekst = tekst,
                  .ikona = Ikona::Pytanie,
                  .przyciski = Przyciski::TakNie,
                  .domyslna = domyslnieNie ? Odpowiedz::Nie : Odpowiedz::Tak,
                  .wlasciciel = wlasciciel})
        == Odpowiedz::Tak;
}
