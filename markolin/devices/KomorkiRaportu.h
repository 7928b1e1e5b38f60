#pragma once

#include "devices/OdczytSpisownika.h"

#include <QString>

#include <array>

// The cells of the report of unknown collector codes. Every cell holds three parts in one text:
// the part of the position before, "\r\n1", the part of the position read, "\r\n2", the part of
// the position after.
namespace Spisownik {

inline constexpr int KolumnyRaportu = 4;

struct CzesciKomorki {
    QString poprzednia; // drawn blue
    QString srodkowa;   // drawn red, bold
    QString nastepna;   // drawn black

    friend bool operator==(const CzesciKomorki&, const CzesciKomorki&) = default;
};

[[nodiscard]] QString ZlozKomorke(const CzesciKomorki& czesci);
// Split at the first "\r\n1" and the first "\r\n2" after it; a text without them is all
// previous part.
[[nodiscard]] CzesciKomorki RozlozKomorke(const QString& tekst);

// Row 0: "lp", the codes, the names and the quantities.
[[nodiscard]] std::array<QString, KolumnyRaportu> KomorkiNaglowka();
// A data row: lp, then code, name and quantity of the neighbour before, the unknown position
// and the neighbour after (quantities as decimal integers).
[[nodiscard]] std::array<QString, KolumnyRaportu> KomorkiWiersza(const WierszRaportu& wiersz);

} // namespace Spisownik
