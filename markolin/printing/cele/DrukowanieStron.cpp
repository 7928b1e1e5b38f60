#include "printing/cele/DrukowanieStron.h"

#include "printing/RysujStrone.h"
#include "printing/TSkalaStrony.h"
#include "printing/TZapisWydruku.h"
#include "printing/cele/DokumentWydruku.h"

WynikWydruku DrukujStrony(TZapisWydruku& zapis, const TKrojCenowki& kroj, DokumentWydruku& dokument)
{
    if (WynikWydruku wynik = dokument.Rozpocznij(); !wynik.Udany())
        return wynik;
    // Read once the document has started: the print dialog may have changed the paper.
    const TSkalaStrony skala =
        ObliczStaleDrukarki(dokument.RozmiarStronyPx(), dokument.RozmiarPapieruMm(), dokument.DpiKropek());
    for (int strona = 1; strona <= zapis.LiczbaStron(); ++strona) {
        if (strona > 1)
            if (WynikWydruku wynik = dokument.NowaStrona(); !wynik.Udany())
                return wynik;
        RysujStrone(strona, dokument.Malarz(), kroj, skala, zapis);
    }
    return dokument.Zakoncz();
}
