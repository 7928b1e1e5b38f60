#pragma once

#include <QString>

#include <optional>

// Small text and number helpers shared by the whole program.

// Keeps only digits, ",", "-" and "."; both "," and "." are the decimal separator.
// "1 234,50 zł" gives 1234.5; "1.234,50" fails (two separators).
[[nodiscard]] std::optional<double> TekstNaLiczbe(const QString& tekst);
// As TekstNaLiczbe, with 0 for a failure or an empty text.
[[nodiscard]] double TekstNaLiczbeZero(const QString& tekst);
// Plain decimal integer.
[[nodiscard]] std::optional<int> TekstNaCalkowita(const QString& tekst);
// The part before the first space.
[[nodiscard]] QString ObetnijDoSpacji(const QString& tekst);
// `ile` characters from 1-based position `od`, leading "0"s removed ("0000" gives "").
[[nodiscard]] QString KopiaBezZer(const QString& tekst, int od, int ile);
// 1-based position of the n-th `znak` in `tekst`, -1 when there are fewer.
[[nodiscard]] int PozycjaZnaku(QChar znak, const QString& tekst, int n);
// A price as a label prints it with its grosze apart: rounded to whole grosze once (halves to
// even), then split into whole złote (towards zero) and the grosze left, both with the price's
// sign. 12.34 gives 12 and 34; 9.9953 gives 10 and 0, never 9 and 0. A price too large to have
// grosze in a double, or an infinite or undefined one, is all złote.
struct ZloteIGrosze {
    double zlote = 0;
    double grosze = 0;
};
[[nodiscard]] ZloteIGrosze RozdzielCene(double cena);
// The grosze of RozdzielCene: 12.34 gives 34, 5.07 gives 7; 0 for an infinite or undefined price.
[[nodiscard]] double CzescGroszowa(double cena);
// Rounds to the nearest integer, halves to the even neighbour.
[[nodiscard]] double ZaokraglijDoParzystej(double wartosc);
// round(value x 100) / 100, halves to even: prices as loaded.
[[nodiscard]] double ZaokraglijDoGroszy(double cena);
