#pragma once

#include "core/WierszeListy.h"

#include <QSize>
#include <QStringList>

class KrojeGrup;
class QPainter;
class TBazaGrup;

// The groups window's hand-drawn list: its header strip and its rows, on any painter.

inline constexpr int XNazwyGrupy = 30;
inline constexpr int XKrojuGrupy = 180;

// What the rows say about a layout number: index n is layout n ("Nie drukowana" for 0), for
// 1..Liczba() the layout's name.
[[nodiscard]] QStringList NazwyKrojowGrup(const KrojeGrup& kroje);
// The layout list of the window's drop-down: the same, with "-" for a layout not in use.
[[nodiscard]] QStringList PozycjeListyKrojow(const KrojeGrup& kroje);

void RysujNaglowekGrup(QPainter& malarz, QSize rozmiar, const KoloryListy& kolory);
// Row by row: the entry's number at x 1, its name at x 30, at x 180 the name of its layout
// (nothing for -1), in the group's own colour. Never an entry past LiczbaGrup.
void RysujWierszeGrup(QPainter& malarz, const TBazaGrup& grupy, const QStringList& nazwyKrojow,
                      const UkladWierszy& uklad, const KoloryListy& kolory);
