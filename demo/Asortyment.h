#pragma once

#include <span>

// The demo shop's assortment: what its product names, units and prices are made of.

// One kind of product: its name, the variants it comes in ("" for none) and its packs, each
// list separated by "|". A pack is a number with a comma decimal and a unit of g, kg, ml, l or
// szt. ("400 g", "1,5 l"); no packs: sold by weight, per kg.
struct Wyrob {
    const char* nazwa;
    const char* odmiany;
    const char* opakowania;
};

struct Kategoria {
    const char* grupa;
    std::span<const Wyrob> wyroby;
    std::span<const char* const> marki;
    double cenaOd;
    double cenaDo;
    const char* uwagi; // OPIS2
    bool ean8 = false; // small packs with EAN-8 codes
};

[[nodiscard]] std::span<const Kategoria> Kategorie();
[[nodiscard]] std::span<const char* const> Dostawcy();
