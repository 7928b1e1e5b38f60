/*
 * Reads one layout record's fields at fixed byte offsets. Slot places a record in the whole file
 * and Element places an element inside a record. Two static tables map each field name to an
 * offset and a type. Wartosc reads the value by that type, and PoleElementu and PoleKroju combine
 * these steps for a given name.
 */
#pragma once

// Reads layout bytes at the documented offsets without the program's own decoder, so that the
// tests check the file layout itself.

#include "BajtyTestowe.h"

#include <QVariant>

#include <cstdint>
#include <map>

namespace BajtyKroju {

inline constexpr qsizetype RozmiarKroju = 13536;
inline constexpr qsizetype RozmiarElementu = 520;
inline constexpr qsizetype RozmiarBazy = 420768;
inline constexpr qsizetype OffsetKrojDomyslny = 419616;
inline constexpr qsizetype OffsetRezerwy = 419620;

constexpr qsizetype Slot(int n)
{
    // Records lie back to back from the start of the file, so Slot(3) is 3 * 13536 = 40608.
    return RozmiarKroju * n;
}

// Element i of a layout record.
constexpr qsizetype Element(int i)
{
    // Elements follow a 56-byte head of the record, so Element(2) is 56 + 2 * 520 = 1096, counted
    // from the record's start.
    return 56 + RozmiarElementu * i;
}

inline std::int32_t Int32(const QByteArray& b, qsizetype offset)
{
    return Int32W(b, offset);
}

inline std::uint8_t Bajt(const QByteArray& b, qsizetype offset)
{
    // The cast to uint8_t keeps bytes above 127 as 128..255 rather than negative char values.
    return std::uint8_t(b.at(offset));
}

inline QString Tekst(const QByteArray& b, qsizetype offset)
{
    return TekstW1250(b, offset);
}

enum class Typ { Int32, Bajt, Tekst };

struct Pole {
    qsizetype offset;
    Typ typ;
};

inline const std::map<QString, Pole>& PolaElementu()
{
    // Built once on the first call. Offsets count from the element's first byte.
    static const std::map<QString, Pole> pola = {
        {"widoczny", {0, Typ::Bajt}},       {"x", {4, Typ::Int32}},
        {"y", {8, Typ::Int32}},             {"wysokosc", {12, Typ::Int32}},
        {"dlugosc", {16, Typ::Int32}},      {"kolor", {20, Typ::Int32}},
        {"pogrubiona", {24, Typ::Bajt}},    {"kursywa", {25, Typ::Bajt}},
        {"podkreslona", {26, Typ::Bajt}},   {"przekreslona", {27, Typ::Bajt}},
        {"czcionka", {28, Typ::Tekst}},     {"tekst", {129, Typ::Tekst}},
        {"nrFormatu", {232, Typ::Int32}},   {"maxDlugoscTekstu", {236, Typ::Int32}},
        {"wyrownanie", {240, Typ::Int32}},  {"zastrzezony244", {244, Typ::Bajt}},
        {"zawijaj", {245, Typ::Bajt}},      {"graficznie", {246, Typ::Bajt}},
        {"pytajPrzedWydrukiem", {247, Typ::Bajt}}, {"skalaKodu", {248, Typ::Int32}},
        {"wysokoscKodu", {252, Typ::Int32}}, {"skala1do1", {256, Typ::Bajt}},
        {"jednoNaStronie", {257, Typ::Bajt}}, {"przyklad", {411, Typ::Tekst}},
    };
    return pola;
}

inline const std::map<QString, Pole>& PolaKroju()
{
    // Offsets count from the record's first byte. PoleKroju reads from byte 0 of the array it
    // gets, so callers pass a single record rather than the whole file.
    static const std::map<QString, Pole> pola = {
        {"aktywny", {0, Typ::Bajt}},        {"nazwaKroju", {1, Typ::Tekst}},
        {"margLewy", {24, Typ::Int32}},     {"margGorny", {28, Typ::Int32}},
        {"szerEtykiety", {32, Typ::Int32}}, {"wysEtykiety", {36, Typ::Int32}},
        {"ilePoziomo", {40, Typ::Int32}},   {"ilePionowo", {44, Typ::Int32}},
        {"oknoDrukarki", {48, Typ::Bajt}},  {"drukujRamki", {49, Typ::Bajt}},
    };
    return pola;
}

// A field as a QVariant: int for numbers and Boolean bytes, QString for texts.
inline QVariant Wartosc(const QByteArray& b, qsizetype poczatek, const Pole& pole)
{
    switch (pole.typ) {
    case Typ::Int32:
        return Int32(b, poczatek + pole.offset);
    case Typ::Bajt:
        return int(Bajt(b, poczatek + pole.offset));
    case Typ::Tekst:
        return Tekst(b, poczatek + pole.offset);
    }
    // Reached only for a Typ outside the three cases, and it then gives an invalid QVariant.
    return {};
}

// Field `nazwa` of element i of a layout record.
inline QVariant PoleElementu(const QByteArray& kroj, int i, const QString& nazwa)
{
    // map::at throws std::out_of_range for an unknown name, so a misspelt field fails loudly
    // instead of reading a wrong offset.
    return Wartosc(kroj, Element(i), PolaElementu().at(nazwa));
}

inline QVariant PoleKroju(const QByteArray& kroj, const QString& nazwa)
{
    return Wartosc(kroj, 0, PolaKroju().at(nazwa));
}

} // namespace BajtyKroju
