#pragma once

#include "printing/TZapisWydruku.h"

#include <QString>

struct TKrojCenowki;

// The page recorder as the composer drives it, one job at a time: the job's settings, the
// recorded commands, and the start and end of the job. The program's recorder sends the pages
// to the printer chosen in the options or shows them in the preview window; tests keep them.
class TRaport {
public:
    virtual ~TRaport() = default;

    // Set by the composer before DokumentStart.
    QString tytul;
    bool podglad = false;      // the job ends in the preview instead of on the printer
    bool oknoDrukarki = false; // DokumentStart shows the print dialog
    bool pionowo = true;       // portrait
    // Set while commands are recorded: the preview's controls repaint nothing meanwhile.
    bool WydrukWToku = false;
    // Set by DokumentStart when the operator did not confirm the print dialog.
    bool anulowano = false;

    TZapisWydruku zapis;

    // Starts a job on entry `drukarka` of the printer list: a new empty record of one page.
    // False when it cannot start: the operator cancelled the print dialog, or no such printer
    // exists (the operator has been told).
    [[nodiscard]] virtual bool DokumentStart(int drukarka, const TKrojCenowki& kroj) = 0;
    // Ends the job: prints every page, or shows the preview until it is closed. True when the
    // pages were printed: by the printer, or from the preview by its "Drukuj" once the printer
    // accepted them. A failed print has been told to the operator.
    [[nodiscard]] virtual bool DokumentStop(const TKrojCenowki& kroj) = 0;
    // The name of entry `drukarka` of the printer list: what is remembered for a printer is kept
    // under it.
    [[nodiscard]] virtual QString NazwaDrukarki(int drukarka) const = 0;
};
