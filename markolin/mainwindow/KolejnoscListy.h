#pragma once

#include <QString>

class TBazaPLU;

// The order the main list shows, chosen with the four "Kolejność" items; none at start.
enum class Kolejnosc { Brak, Nazwa, Kod, KodPaskowy, Grupa };

// The search label's text for the order.
[[nodiscard]] QString TekstSzukania(Kolejnosc kolejnosc);
// Sorts the product table for the order; `trybPorownania` is the option TrybPorownania.
void SortujListe(TBazaPLU& produkty, Kolejnosc kolejnosc, bool trybPorownania);
