#pragma once

#include "core/TOpcje.h"
#include "shopdb/SzablonySql.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The product browser's grid, without the grid: its fields (the product columns of the query,
// then the four calculated display fields) and how PrzebudujKolumny shows each of them.

// The fields in grid order: NAZWA_TOW .. OPIS2 as every product query returns them, then
// "Cena1Str", "Cena2Str", "Cena3Str" and "IloscStr".
[[nodiscard]] const QStringList& PolaPrzegladarki();

struct KolumnaPrzegladarki {
    QString pole{};
    bool widoczna = false;
    QString tytul{};    // the field's name for a hidden field
    int szerokosc = 0;  // pixels, from the option column
    bool doPrawej = false;
    bool pogrubiona = false; // the column of the column mode: cells and title in bold
    std::optional<TKolumna> kolumnaOpcji{}; // where its width is kept
};

// One entry per field of PolaPrzegladarki: a listed field is shown, with its title and its
// option column's width, only when that option column is visible; every other field is hidden.
[[nodiscard]] std::vector<KolumnaPrzegladarki> PrzebudujKolumny(const TOpcje& opcje, TrybKolumny tryb);

// On closing the browser: the width of every shown listed column goes into its option column
// (in memory; Opcje.cfg is written by the configuration window).
void ZapamietajSzerokosci(TOpcje& opcje, const std::vector<KolumnaPrzegladarki>& kolumny,
                          const std::vector<int>& szerokosci);

// The column mode a title click chooses, and its log line ("Sort-Kod"); none for a field that
// does not sort.
struct SortowanieTytulu {
    TrybKolumny tryb = TrybKolumny::Nazwa;
    QString log{};
};
[[nodiscard]] std::optional<SortowanieTytulu> SortowanieKolumny(const QString& pole);
