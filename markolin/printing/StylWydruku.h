#pragma once

#include <QPainter>

#include <optional>

// The pen and brush settings of a recorded rectangle. The values are the codes written into
// the rectangle lines of a job, so they must never be renumbered.

// How the pen and the fill combine with what is already on the page; the names are the usual
// names of the sixteen binary raster operations (Pen = the colour drawn, Not = inverted).
enum class TTrybPiora {
    Black = 1,
    White = 2,
    Nop = 3,
    Not = 4,
    Copy = 5,
    NotCopy = 6,
    MergePenNot = 7,
    MaskPenNot = 8,
    MergeNotPen = 9,
    MaskNotPen = 10,
    Merge = 11,
    NotMerge = 12,
    Mask = 13,
    NotMask = 14,
    Xor = 15,
    NotXor = 16,
};

enum class TStylPiora {
    Ciagly = 1,
    Kreska = 2,
    Kropka = 3,
    KreskaKropka = 4,
    KreskaKropkaKropka = 5,
    Brak = 6,
    WewnatrzRamki = 7, // solid, kept inside the rectangle's corners
};

enum class TStylPedzla {
    Pelny = 1,
    Krata = 2,
    Brak = 3,
    KrataUkosna = 4,
    UkosWstecz = 5,
    Poziomy = 6,
    UkosWprzod = 7,
    Pionowy = 8,
};

// The style of a code read from a line; nothing for a code outside the table.
[[nodiscard]] std::optional<TTrybPiora> TrybPioraZKodu(int kod);
[[nodiscard]] std::optional<TStylPiora> StylPioraZKodu(int kod);
[[nodiscard]] std::optional<TStylPedzla> StylPedzlaZKodu(int kod);

// The composition mode that gives the operation on `malarz`. Nothing for Nop: a no-op leaves
// the page as it was, so the caller draws nothing. Paint engines without raster operations
// (PDF, printers) get plain copying instead; the pages the program composes use copy only.
[[nodiscard]] std::optional<QPainter::CompositionMode> TrybKompozycji(TTrybPiora tryb, const QPainter& malarz);
[[nodiscard]] Qt::PenStyle StylPioraQt(TStylPiora styl);
[[nodiscard]] Qt::BrushStyle StylPedzlaQt(TStylPedzla styl);
