#pragma once

#include "core/TOpcje.h"
#include "mainwindow/KolejnoscListy.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <span>

class JednostkiDialogu;
class QFont;
struct tPLU;

// The columns of the main list: what each shows, how it is aligned and where it can be grabbed.

// Text columns hang from their Pozycja to the right; number columns end at it.
enum class Wyrownanie { DoLewej, DoPrawej };
[[nodiscard]] Wyrownanie WyrownanieKolumny(TKolumna kolumna);

// Rows and header draw the columns in this order, each over the ones before it.
inline constexpr std::array<TKolumna, LiczbaKolumn> KolejnoscRysowania = {
    TKolumna::Nazwa, TKolumna::Kod,       TKolumna::KodPaskowy,    TKolumna::Cena1, TKolumna::Cena2,  TKolumna::Cena3,
    TKolumna::Cena4, TKolumna::Jednostka, TKolumna::JednostkaCala, TKolumna::Grupa, TKolumna::StanMag};

// What a row shows in the column: the first MaxZnakow characters of a text field, a price as
// "#,##0.00 zł" (price 3 never in euro), the stock as "#,###0.000".
[[nodiscard]] QString TekstKolumny(const tPLU& produkt, TKolumna kolumna, const TKolumnaListy& opis,
                                   const QLocale& locale);
// The title is bold when the list is sorted by the column's field.
[[nodiscard]] bool TytulPogrubiony(TKolumna kolumna, Kolejnosc kolejnosc);

// Neighbouring columns share the row: each column draws only in its own stretch, so a long text
// never runs into the next column. A text column's stretch ends a gap before the next column
// starts; a number column starts where its number does (numbers stay whole where they can) and
// ends at its Pozycja, where the next one may start, a gap later when that one is a number too.
inline constexpr int OdstepKolumn = 3; // pixels

// One visible column's text in a row or in the header: where the column hangs and how wide the
// text is, in pixels.
struct KomorkaListy {
    qint64 pozycja = 0;
    Wyrownanie wyrownanie = Wyrownanie::DoLewej;
    int szerokosc = 0;
};
// Where a cell may draw, from `od` up to but not including `przed`.
struct OdcinekKomorki {
    qint64 od = 0;
    qint64 przed = 0;
};
// The stretches of the cells of one row, given in the order of their Pozycja; the first starts
// at 0 and the last ends at `szerokoscListy`.
void OdcinkiKomorek(std::span<const KomorkaListy> komorki, qint64 szerokoscListy, std::span<OdcinekKomorki> odcinki);

// The grab zone of a column: the 19 pixels right of a text column's Pozycja, or left of a number
// column's.
[[nodiscard]] bool WStrefieChwytu(TKolumna kolumna, const TKolumnaListy& opis, int x);
// The column a press at x grabs: the last visible one, in record order, whose zone holds x.
[[nodiscard]] std::optional<TKolumna> KolumnaDoPrzeciagniecia(const TOpcje& opcje, int x);

// The columns as the screen shows them, in pixels: every Pozycja (design pixels) scaled by the
// platform font against the design's (`jednostki`); and in a list wider than its columns' titles
// reach, Nazwa widened out of the spare width up to what its MaxZnakow characters of the rows'
// font need, the columns right of it moved right by as much. The name is the one column whose
// text is commonly cut; the other columns hold short codes, prices and units.
[[nodiscard]] TOpcje KolumnyNaEkranie(const TOpcje& opcje, const JednostkiDialogu& jednostki, int szerokoscListy,
                                      const QFont& wiersze, const QFont& naglowek);

// The order a click on the header at x chooses: that of the column (Nazwa, Kod, Kod paskowy,
// Grupa) whose title, as `naglowek` draws it bold, holds x; none elsewhere.
[[nodiscard]] std::optional<Kolejnosc> KolejnoscTytulu(const TOpcje& ekran, int x, const QFont& naglowek);
