/*
 * Works out the geometry of the hand-drawn lists: which entry heads the visible rows, how many
 * rows fit at the row height, and the font and palette colours the rows are drawn with.
 */
#include "core/WierszeListy.h"

#include <QFontMetrics>
#include <QPalette>

#include <algorithm>

int PierwszyWiersz(int pozycja, int widoczne, int maksimum)
{
    // With widoczne 7 and maksimum 30: pozycja 10 gives 7, so entry 10 is in the fourth row;
    // pozycja 29 gives 24, so entry 30 ends the last row.
    const int polowa = widoczne / 2;
    if (pozycja - polowa <= 0)
        return 1;
    if (maksimum < pozycja + polowa)
        return std::max(1, maksimum - widoczne + 1);
    return pozycja - polowa;
}

QFont CzcionkaListy()
{
    QFont czcionka(QStringLiteral("Courier New"));
    czcionka.setPixelSize(11);
    czcionka.setStyleHint(QFont::TypeWriter);
    return czcionka;
}

int WysokoscWiersza(const QFont& czcionka)
{
    // The height of a text, as the platform measures "W": the font's whole line, not the letter's ink.
    return QFontMetrics(czcionka).height() + 2;
}

int WidoczneWiersze(int wysokosc, int wysokoscWiersza, int liczba)
{
    // A zero or negative row height would break the division below; no rows fit.
    if (wysokoscWiersza <= 0)
        return 0;
    return std::clamp(wysokosc / wysokoscWiersza, 0, std::max(0, liczba));
}

KoloryListy KoloryZPalety(const QPalette& paleta)
{
    return {paleta.color(QPalette::Base), paleta.color(QPalette::Button), Qt::black};
}
