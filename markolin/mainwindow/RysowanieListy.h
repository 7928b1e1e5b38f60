#pragma once

#include "core/WierszeListy.h"
#include "mainwindow/KolejnoscListy.h"

#include <QLocale>
#include <QSize>

class QPainter;
class TBazaPLU;
struct TOpcje;

// The one drawing routine of the main list's rows and of its header strip, on any painter: the
// window's paint boxes, an image in the tests and the benchmark.

// Draws the rows of the visible entries (never an entry past LiczbaPLU) in the painter's font,
// each column of TOpcje that is visible, at its Pozycja.
// Each text keeps to its column's stretch of the row (OdcinkiKomorek), cut with an ellipsis where
// it is longer. Rows below the last entry are left as they are.
void RysujWiersze(QPainter& malarz, const TBazaPLU& produkty, const TOpcje& opcje, const QLocale& locale,
                  const UkladWierszy& uklad, const KoloryListy& kolory);

// Clears the header strip and draws the titles of the visible columns at y 1, in the painter's
// font, each within its column's stretch as in the rows; the title of the column the list is
// sorted by is bold.
void RysujNaglowek(QPainter& malarz, const TOpcje& opcje, Kolejnosc kolejnosc, QSize rozmiar,
                   const KoloryListy& kolory);
