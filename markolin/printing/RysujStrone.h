#pragma once

class QPainter;
class TZapisWydruku;
struct TKrojCenowki;
struct TSkalaStrony;

// Draws page `strona` of the recorded job onto `malarz`, whose coordinates are device pixels
// from the paper's top-left corner; `skala` turns the recorded 0.1 mm into those pixels. The
// one drawing routine of a page: the preview, the printer and PDF files all use it.
//
// First the job's picture is read again from the file named by the `tekst` of the layout's
// elLogo element (see TZapisWydruku::WczytajObraz). Then, in this painting order, the page's
// texts, rectangles, barcodes and pictures, each kind in recording order, so a picture covers
// whatever lies under it. The painter is left as it was.
void RysujStrone(int strona, QPainter& malarz, const TKrojCenowki& kroj, const TSkalaStrony& skala,
                 TZapisWydruku& zapis);
