#pragma once

#include <QString>

#include <array>

// The twenty elements of a label layout, in the order they follow each other in the record.
enum class TRodzajElementu {
    elNazwa,
    elCena1,
    elCena2,
    elCena3,
    elGrCena1,
    elGrCena2,
    elGrCena3,
    elCenaZaKilo,
    elKod,
    elKodPas,
    elNapis1,
    elNapis2,
    elNapis3,
    elNapis4,
    elJedn,
    elLogo,
    elDataCzas,
    elGramatura,
    elOpis1,
    elOpis2,
};

inline constexpr int LiczbaElementow = 20;

// Every kind in record order, for loops over a layout's elements.
[[nodiscard]] const std::array<TRodzajElementu, LiczbaElementow>& WszystkieRodzaje();

// The kind's own name ("elNazwa"), as files dumped for people show it.
[[nodiscard]] QString NazwaRodzaju(TRodzajElementu rodzaj);
