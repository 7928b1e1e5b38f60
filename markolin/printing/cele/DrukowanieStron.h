#pragma once

#include "printing/cele/WynikWydruku.h"

class DokumentWydruku;
class TZapisWydruku;
struct TKrojCenowki;

// Draws every page of a recorded job onto a document that is not started yet, a new page
// between pages, and ends the document: the printer, a PDF file, a print from the preview.
[[nodiscard]] WynikWydruku DrukujStrony(TZapisWydruku& zapis, const TKrojCenowki& kroj, DokumentWydruku& dokument);
