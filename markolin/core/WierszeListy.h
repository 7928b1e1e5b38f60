#pragma once

#include <QColor>
#include <QFont>

class QPalette;

// The rows of the program's hand-drawn lists (the product list of the main window, the groups
// list): only the rows that fit are drawn, so a table of 30000 entries costs nothing to show.

// The entry drawn in the top row when entry `pozycja` is the current one, `widoczne` rows fit
// and the scroll bar ends at `maksimum`: the current entry stays in the middle of the list where
// possible, the first entry at the top and the last at the bottom. Never below 1, even when
// more rows fit than there are entries.
[[nodiscard]] int PierwszyWiersz(int pozycja, int widoczne, int maksimum);

// The lists' font: "Courier New" of 11 pixels (its metric twin Liberation Mono where it is missing).
[[nodiscard]] QFont CzcionkaListy();
// A row is as high as the text "W" in the list's font, plus 2 pixels.
[[nodiscard]] int WysokoscWiersza(const QFont& czcionka);
// The rows that fit into `wysokosc` pixels, but never more than the `liczba` entries of the table.
[[nodiscard]] int WidoczneWiersze(int wysokosc, int wysokoscWiersza, int liczba);

// The colours of a list: its background ("window colour"), the current row ("button face") and
// the text.
struct KoloryListy {
    QColor okno;
    QColor biezacy;
    QColor tekst = Qt::black;
};
[[nodiscard]] KoloryListy KoloryZPalety(const QPalette& paleta);

// Which entries the rows show: `widoczne` rows from entry `pierwszy`, entry `biezacy` highlighted.
struct UkladWierszy {
    int pierwszy = 1;
    int biezacy = 1;
    int widoczne = 0;
    int wysokoscWiersza = 1;
    int szerokosc = 0; // pixels across the list
};
