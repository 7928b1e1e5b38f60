#pragma once

#include "printing/TKalibracja.h"
#include "printing/cele/WynikWydruku.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QSizeF>

class DokumentWydruku;
class QPainter;

// The page an operator measures to calibrate a printer: a millimetre ruler along the top and the
// left edge (a tick every mm, longer every 5 and 10 mm, numbers every 10 mm), cross marks 10 mm
// from each corner and at the centre, each labelled with its place, and a line naming the
// printer, the date and the calibration the page was printed with.

// The marks' centres in mm from the paper's corner: the four corners' marks row by row, then the centre.
[[nodiscard]] QList<QPointF> ZnakiKalibracyjne(QSizeF papierMm);

struct OpisStronyKalibracyjnej {
    QString drukarka;
    QDate dzien;
    std::optional<TKalibracja> kalibracja; // the one the page goes through; none: printed raw
    QLocale locale;
};

// Draws the page on `malarz` in device pixels of `pikseliNaMm` for paper `papierMm`.
void RysujStroneKalibracyjna(QPainter& malarz, QSizeF pikseliNaMm, QSizeF papierMm,
                             const OpisStronyKalibracyjnej& opis);

// Prints the page on a document not started yet, through `opis.kalibracja` (or none), and ends it.
[[nodiscard]] WynikWydruku DrukujStroneKalibracyjna(DokumentWydruku& dokument, const OpisStronyKalibracyjnej& opis);
