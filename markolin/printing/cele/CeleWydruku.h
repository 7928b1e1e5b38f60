#pragma once

#include "printing/cele/DokumentWydruku.h"

#include <QDateTime>
#include <QStringList>

class KatalogProgramu;

// The printer list the operator chooses from (option Drukarka is an index into it): the
// platform's printers in the platform's order, then "Plik PDF".
[[nodiscard]] QStringList CzytajListeDrukarek();
// The index of "Plik PDF" in that list now (after the platform's printers).
[[nodiscard]] int IndeksPlikuPdf();

// Opens the output of a job for the entry `indeks` of the printer list as it is now: the printer
// (portrait, titled `tytul`), or for "Plik PDF" a new file in Wydruki named after `chwila`, the
// job's start. An index that names no entry (negative, past the end, a printer removed since)
// gives BrakDrukarki and no document.
// The page a job on entry `indeks` gets, found without starting a job: the preview is scaled from
// it. For an index that names no entry, the reason in `wynik` and empty sizes.
struct StronaDrukarki {
    QSize px;
    QSize mm;
    WynikWydruku wynik;
    double dpiKropek = 0; // DokumentWydruku::DpiKropek
};
[[nodiscard]] StronaDrukarki CzytajStroneDrukarki(int indeks);

[[nodiscard]] OtwarcieWydruku OtworzWydruk(int indeks, const QString& tytul, const KatalogProgramu& katalog,
                                           const QDateTime& chwila);
