/*
 * Turns the options' column records into what the main list needs: each column's alignment, a
 * row's text in it, whether its title is bold, its grab zone for dragging, each cell's stretch of
 * a row, on-screen positions, and the sort order a header click picks. KolumnyNaEkranie makes a
 * screen copy of the options in pixels. The stretch and title-hit functions read positions from
 * whatever options they are given. Position arithmetic is mostly widened to 64 bits or clamped to
 * ±Daleko first, so stored values of any size stay within range.
 */
#include "mainwindow/KolumnyListy.h"

#include "core/FormatLiczby.h"
#include "core/TBazaPLU.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "wspolne/JednostkiDialogu.h"

#include <QFontMetrics>

#include <cmath>

#include <algorithm>

namespace {

constexpr int SzerokoscStrefy = 20; // the zone is the pixels strictly between Pozycja and Pozycja ± 20
// Far outside any list; a damaged options file may hold any position or length.
constexpr qint64 Daleko = 1 << 20;

// A negative MaxZnakow counts as 0 and yields an empty text, since QString::left returns the whole
// string for a negative count.
QString Poczatek(const QString& tekst, const TKolumnaListy& opis)
{
    return tekst.left(std::max(0, opis.MaxZnakow));
}

} // namespace

// Only the four prices and the stock are right-aligned; every other column, and any value outside
// the listed enumerators, hangs left.
Wyrownanie WyrownanieKolumny(TKolumna kolumna)
{
    switch (kolumna) {
    case TKolumna::Cena1:
    case TKolumna::Cena2:
    case TKolumna::Cena3:
    case TKolumna::Cena4:
    case TKolumna::StanMag:
        return Wyrownanie::DoPrawej;
    default:
        return Wyrownanie::DoLewej;
    }
}

// Text fields are cut to MaxZnakow characters, but numbers are never cut; price 3 uses the złoty
// pattern here regardless of Cena3WEuro. The final empty return covers a value outside the
// enumerators.
QString TekstKolumny(const tPLU& p, TKolumna kolumna, const TKolumnaListy& opis, const QLocale& locale)
{
    using namespace TekstyOknaGlownego;
    switch (kolumna) {
    case TKolumna::Nazwa:
        return Poczatek(p.Nazwa, opis);
    case TKolumna::Kod:
        return Poczatek(p.Kod, opis);
    case TKolumna::KodPaskowy:
        return Poczatek(p.KodPaskowy, opis);
    case TKolumna::Jednostka:
        return Poczatek(p.Jednostka, opis);
    case TKolumna::JednostkaCala:
        return Poczatek(p.JednostkaCala, opis);
    case TKolumna::Grupa:
        return Poczatek(p.Grupa, opis);
    case TKolumna::Cena1:
        return FormatujLiczbe(WzorzecCeny, p.Cena1, locale);
    case TKolumna::Cena2:
        return FormatujLiczbe(WzorzecCeny, p.Cena2, locale);
    case TKolumna::Cena3:
        return FormatujLiczbe(WzorzecCeny, p.Cena3, locale);
    case TKolumna::Cena4:
        return FormatujLiczbe(WzorzecCeny, p.Cena4, locale);
    case TKolumna::StanMag:
        return FormatujLiczbe(WzorzecStanu, p.StanMag, locale);
    }
    return {};
}

// Only the four sortable columns can be bold, and with Kolejnosc::Brak none is.
bool TytulPogrubiony(TKolumna kolumna, Kolejnosc kolejnosc)
{
    switch (kolumna) {
    case TKolumna::Nazwa:
        return kolejnosc == Kolejnosc::Nazwa;
    case TKolumna::Kod:
        return kolejnosc == Kolejnosc::Kod;
    case TKolumna::KodPaskowy:
        return kolejnosc == Kolejnosc::KodPaskowy;
    case TKolumna::Grupa:
        return kolejnosc == Kolejnosc::Grupa;
    default:
        return false;
    }
}

// Example: a text column at Pozycja 100 is grabbed for x from 101 to 119, a number column at 100
// for x from 81 to 99; x equal to Pozycja is in neither.
bool WStrefieChwytu(TKolumna kolumna, const TKolumnaListy& opis, int x)
{
    // In 64 bits: a damaged options file may hold any position.
    const qint64 pozycja = opis.Pozycja;
    if (WyrownanieKolumny(kolumna) == Wyrownanie::DoLewej)
        return pozycja < x && x < pozycja + SzerokoscStrefy;
    return pozycja - SzerokoscStrefy < x && x < pozycja;
}

std::optional<TKolumna> KolumnaDoPrzeciagniecia(const TOpcje& opcje, int x)
{
    std::optional<TKolumna> chwycona;
    for (int i = 0; i < LiczbaKolumn; ++i) {
        const auto kolumna = TKolumna(i);
        const TKolumnaListy& opis = opcje.Kolumna(kolumna);
        if (opis.Widoczna && WStrefieChwytu(kolumna, opis, x))
            chwycona = kolumna;
    }
    return chwycona;
}

// Precondition: odcinki is at least as long as komorki. Example: text at 0 then text at 100 gives
// the first 0..97 and the second from 100. Number at 80 then number at 150 with width 40 gives a
// start of max(80, 110, 83) = 110, so the first ends at 80 and the second starts at 110. Text at 0
// then a number at 150 with width 60 starts the number at 90 and ends the text at 87.
void OdcinkiKomorek(std::span<const KomorkaListy> komorki, qint64 szerokoscListy, std::span<OdcinekKomorki> odcinki)
{
    // With no cells, odcinki is left untouched.
    if (komorki.empty())
        return;
    // The leftmost cell may draw from the list's edge even when its Pozycja is further right.
    odcinki[0].od = 0;
    for (size_t i = 0; i + 1 < komorki.size(); ++i) {
        const KomorkaListy& a = komorki[i];
        const KomorkaListy& b = komorki[i + 1];
        const bool aLiczba = a.wyrownanie == Wyrownanie::DoPrawej;
        const bool bLiczba = b.wyrownanie == Wyrownanie::DoPrawej;
        // Where b starts: its Pozycja, or a number's first digit, never before a's own start.
        qint64 start = std::max(a.pozycja, bLiczba ? b.pozycja - b.szerokosc : b.pozycja);
        // A number ends at its own Pozycja, so the next cell cannot start left of that, and a
        // following number keeps OdstepKolumn off it.
        if (aLiczba)
            start = std::max(start, a.pozycja + (bLiczba ? OdstepKolumn : 0));
        odcinki[i].przed = aLiczba ? std::min(a.pozycja, start) : start - OdstepKolumn;
        odcinki[i + 1].od = start;
    }
    odcinki[komorki.size() - 1].przed = szerokoscListy;
}

TOpcje KolumnyNaEkranie(const TOpcje& opcje, const JednostkiDialogu& j, int szerokoscListy,
                        const QFont& wiersze, const QFont& naglowek)
{
    TOpcje ekran = opcje;
    for (TKolumnaListy& k : ekran.Kolumny)
        k.Pozycja = j.ZProjektuX(int(std::clamp<qint64>(k.Pozycja, -Daleko, Daleko)));
    const TKolumnaListy& nazwa = ekran.Kolumna(TKolumna::Nazwa);
    // With the name hidden, only the scaling applies.
    if (!nazwa.Widoczna)
        return ekran;
    const QFontMetrics miaryNaglowka(naglowek);
    qint64 koniecTytulow = 0;
    qint64 nastepna = szerokoscListy; // where the first column right of the name starts
    // koniecTytulow becomes the rightmost point any visible title reaches. nastepna becomes the
    // nearest left edge of a column right of the name, where a number's left edge is its Pozycja
    // less its title width.
    for (int i = 0; i < LiczbaKolumn; ++i) {
        const auto kolumna = TKolumna(i);
        const TKolumnaListy& k = ekran.Kolumna(kolumna);
        if (!k.Widoczna)
            continue;
        const bool liczba = WyrownanieKolumny(kolumna) == Wyrownanie::DoPrawej;
        const int tytul = miaryNaglowka.horizontalAdvance(k.Tytul);
        koniecTytulow = std::max<qint64>(koniecTytulow, liczba ? k.Pozycja : k.Pozycja + tytul);
        if (kolumna != TKolumna::Nazwa && k.Pozycja > nazwa.Pozycja)
            nastepna = std::min<qint64>(nastepna, liczba ? k.Pozycja - tytul : k.Pozycja);
    }
    // The rows' font is fixed-pitch: every character is as wide as "W".
    const double znak = QFontMetricsF(wiersze).horizontalAdvance(QLatin1Char('W'));
    const qint64 potrzeba = qint64(std::ceil(znak * double(std::clamp<qint64>(nazwa.MaxZnakow, 0, Daleko)))) + OdstepKolumn;
    // Example: with a 'W' 8.0 pixels wide and MaxZnakow 30, potrzeba is 240 + 3 = 243. With the
    // name at 0, the next column at 200, a list 800 wide and titles ending at 600, dodatek is
    // min(43, 200) = 43.
    const qint64 dodatek = std::min(potrzeba - (nastepna - nazwa.Pozycja), szerokoscListy - koniecTytulow);
    // Nothing moves when the name already has room or the titles leave no spare width.
    if (dodatek <= 0)
        return ekran;
    const std::int32_t odNazwy = nazwa.Pozycja;
    // Only columns strictly right of the name move; one sharing the name's Pozycja stays.
    for (int i = 0; i < LiczbaKolumn; ++i)
        if (TKolumna(i) != TKolumna::Nazwa && ekran.Kolumny[size_t(i)].Pozycja > odNazwy)
            ekran.Kolumny[size_t(i)].Pozycja += std::int32_t(dodatek);
    return ekran;
}

// Every title is measured in bold whether or not it is drawn bold. x at Pozycja is inside and x at
// Pozycja plus that width is outside. Only the four sortable columns are tested.
std::optional<Kolejnosc> KolejnoscTytulu(const TOpcje& ekran, int x, const QFont& naglowek)
{
    QFont pogrubiona = naglowek;
    pogrubiona.setBold(true);
    const QFontMetrics miary(pogrubiona);
    const std::pair<TKolumna, Kolejnosc> kolumny[] = {{TKolumna::Nazwa, Kolejnosc::Nazwa},
                                                      {TKolumna::Kod, Kolejnosc::Kod},
                                                      {TKolumna::KodPaskowy, Kolejnosc::KodPaskowy},
                                                      {TKolumna::Grupa, Kolejnosc::Grupa}};
    std::optional<Kolejnosc> wybrana;
    // Where titles overlap, the later one in drawing order is on top.
    for (const auto& [kolumna, kolejnosc] : kolumny) {
        const TKolumnaListy& k = ekran.Kolumna(kolumna);
        if (k.Widoczna && k.Pozycja <= x && x < qint64(k.Pozycja) + miary.horizontalAdvance(k.Tytul))
            wybrana = kolejnosc;
    }
    return wybrana;
}
