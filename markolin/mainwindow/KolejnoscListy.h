#pragma once

#include <QString>

#include <optional>

class TBazaPLU;

// The order the main list shows, chosen with the four "Kolejność" items; none at start.
enum class Kolejnosc { Brak, Nazwa, Kod, KodPaskowy, Grupa };

// The search label's text for the order.
[[nodiscard]] QString TekstSzukania(Kolejnosc kolejnosc);
// Sorts the product table for the order; `trybPorownania` is the option TrybPorownania.
void SortujListe(TBazaPLU& produkty, Kolejnosc kolejnosc, bool trybPorownania);

// The quick search: the first product, in table order, whose key for the order starts with
// `tekst`; by name (also with no order chosen) and by group regardless of case and diacritics,
// codes as typed. None for an empty text or when no key starts so.
[[nodiscard]] std::optional<int> SzukajWListy(const TBazaPLU& produkty, Kolejnosc kolejnosc, const QString& tekst);
