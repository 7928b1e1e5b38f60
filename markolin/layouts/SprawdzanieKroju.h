#pragma once

#include "layouts/TKrojCenowki.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The designer's number boxes, scale list and the check of a layout before OK keeps it.

// The text a number box shows instead of what was typed: "0" for an empty box, the number
// without its leading zeros for a text starting with "0" ("007" shows "7"). Nothing when the
// text stays.
[[nodiscard]] std::optional<QString> PoprawTekstLiczby(const QString& tekst);

// The items of the scale list, "4:1" .. "1:4", and the pixels per 0.1 mm of each; any other
// text gives nothing.
[[nodiscard]] const QStringList& PozycjeSkali();
[[nodiscard]] std::optional<double> SkalaZTekstu(const QString& tekst);
inline const QString SkalaPoczatkowa = QStringLiteral("1:1");

// The paper every label must fit on at least once: A4, the page of "Plik PDF", in 0.1 mm.
inline constexpr int SzerokoscKartki = 2100;
inline constexpr int WysokoscKartki = 2970;

struct BladKroju {
    QString kontrolka; // the control to correct
    QString tekst;
};

// A layout whose sheet would hold no label: a label without width or height, a count outside
// 1..100, or a first label that runs off the A4 sheet. Nothing when the sheet holds a label.
[[nodiscard]] std::optional<BladKroju> SprawdzArkusz(const TKrojCenowki& kroj, const QLocale& locale);

// A picture file the logo may name: one that reads as a picture, with a path the layout keeps
// whole (100 characters). Nothing when it may; otherwise the message to show.
[[nodiscard]] std::optional<QString> SprawdzPlikObrazu(const QString& plik);
// The message for a picture file that exists but is no picture.
[[nodiscard]] QString TekstNieObraz(const QString& plik);
