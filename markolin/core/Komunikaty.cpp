/*
 * The common boxes are built on Pokaz alone, so whatever implements Pokaz, windows or a test
 * script, also serves errors, information and yes/no questions.
 */
#include "core/Komunikaty.h"

void Komunikaty::Blad(const QString& tekst, QObject* wlasciciel)
{
    Pokaz({.tekst = tekst, .ikona = Ikona::Blad, .wlasciciel = wlasciciel});
}

void Komunikaty::Informacja(const QString& tekst, QObject* wlasciciel)
{
    Pokaz({.tekst = tekst, .ikona = Ikona::Informacja, .wlasciciel = wlasciciel});
}

bool Komunikaty::PytanieDomyslnieNie(const QString& tekst, QObject* wlasciciel)
{
    // Any answer but Tak gives false.
    return Pokaz({.tekst = tekst,
                  .ikona = Ikona::Pytanie,
                  .przyciski = Przyciski::TakNie,
                  .domyslna = Odpowiedz::Nie,
                  .wlasciciel = wlasciciel})
           == Odpowiedz::Tak;
}
