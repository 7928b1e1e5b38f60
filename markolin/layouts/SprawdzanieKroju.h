#pragma once

#include "layouts/TKrojCenowki.h"

#include <QLocale>
#include <QSize>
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

struct BladKroju {
    QString kontrolka; // the control to correct
    QString tekst;
};

// A layout whose sheet would hold no label: a label without width or height, or a count outside
// 1..100. Nothing when the sheet holds a label.
[[nodiscard]] std::optional<BladKroju> SprawdzArkusz(const TKrojCenowki& kroj);

// The paper a job on a printer gets: the printer's name in the list and the paper in 0.1 mm,
// portrait.
struct PapierDrukarki {
    QString drukarka;
    QSize rozmiar;
};

// A sheet, margins and all labels together, that reaches past the paper: its labels there are
// cut off. A layout may be meant for a larger paper than this printer holds, so this is the
// question whether to keep it, with the box to correct otherwise. Nothing when the sheet fits.
[[nodiscard]] std::optional<BladKroju> SprawdzPapier(const TKrojCenowki& kroj, const PapierDrukarki& papier,
                                                     const QLocale& locale);

// The barcode element's module as the designer tells it: in millimetres on a 300 dpi printer
// ("Moduł: 0,339 mm przy 300 dpi"), and a warning beside it when it is under 0.264 mm, 80 % of
// the GS1 nominal 0.33 mm, which a scanner may not read. Both empty while the code is not drawn
// as bars.
struct OpisModuluKodu {
    QString modul;
    QString ostrzezenie; // empty when the module is large enough
};
[[nodiscard]] OpisModuluKodu OpiszModulKodu(const TElementKroju& kod, const QLocale& locale);

// A picture file the logo may name: one that reads as a picture, with a path the layout keeps
// whole (100 characters). Nothing when it may; otherwise the message to show.
[[nodiscard]] std::optional<QString> SprawdzPlikObrazu(const QString& plik);
// The message for a picture file that exists but is no picture.
[[nodiscard]] QString TekstNieObraz(const QString& plik);
