/*
 * Paints the main list's rows and header along one path. KolumnyOdLewej orders the visible columns
 * by Pozycja, and Komorka gives each a clamped position, alignment and text width. OdcinkiKomorek
 * assigns each cell its stretch of the row, and RysujKomorke draws within it. RysujWiersze fills
 * each row's background and draws its texts in the painter's font. RysujNaglowek does the same for
 * the titles, measuring and drawing each in bold or regular face by the current sort.
 */
#include "mainwindow/RysowanieListy.h"

#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "mainwindow/KolumnyListy.h"

#include <QPainter>

#include <algorithm>

namespace {

// Far outside any list; a damaged options file may hold any position, which must not overflow.
constexpr qint64 Daleko = 1 << 20;

// The visible columns in the order of their Pozycja (in drawing order where two share one):
// neighbours in this order share the row between them.
struct KolumnyOdLewej {
    // Only the first liczba slots hold columns; the rest stay unused.
    std::array<TKolumna, LiczbaKolumn> kolumny{};
    size_t liczba = 0;

    explicit KolumnyOdLewej(const TOpcje& opcje)
    {
        for (const TKolumna kolumna : KolejnoscRysowania)
            if (opcje.Kolumna(kolumna).Widoczna)
                kolumny[liczba++] = kolumna;
        // Starting from drawing order and sorting stably keeps drawing order among columns with
        // equal Pozycja.
        std::stable_sort(kolumny.begin(), kolumny.begin() + qsizetype(liczba), [&](TKolumna a, TKolumna b) {
            return opcje.Kolumna(a).Pozycja < opcje.Kolumna(b).Pozycja;
        });
    }
};

KomorkaListy Komorka(TKolumna kolumna, const TKolumnaListy& opis, int szerokosc)
{
    // Clamping keeps the sums in OdcinkiKomorek and the int conversions in RysujKomorke within
    // range.
    return {std::clamp<qint64>(opis.Pozycja, -Daleko, Daleko), WyrownanieKolumny(kolumna), szerokosc};
}

// A text within its stretch: whole where it fits, else cut with an ellipsis at its free end.
void RysujKomorke(QPainter& m, const QFontMetrics& miary, QString tekst, const KomorkaListy& k,
                  const OdcinekKomorki& o, int y)
{
    const bool doLewej = k.wyrownanie == Wyrownanie::DoLewej;
    // A text starts at the later of its Pozycja and the stretch start; a number ends at the
    // earlier of its Pozycja and the stretch end. Example: text at 10 in stretch 0..97 has 87
    // pixels, and a number at 80 in stretch 40..80 has 40.
    const qint64 poczatek = doLewej ? std::max(k.pozycja, o.od) : o.od;
    const qint64 koniec = doLewej ? o.przed : std::min(k.pozycja, o.przed);
    const qint64 miejsce = koniec - poczatek;
    // A stretch with no room, as when a neighbour starts at or before this cell's start, draws
    // nothing.
    if (miejsce <= 0)
        return;
    int szerokosc = k.szerokosc;
    if (szerokosc > miejsce) {
        // Numbers lose their left end, keeping the digits beside Pozycja. The elided text is
        // measured again because it may be narrower than the room.
        tekst = miary.elidedText(tekst, doLewej ? Qt::ElideRight : Qt::ElideLeft, int(miejsce));
        szerokosc = miary.horizontalAdvance(tekst);
    }
    m.drawText(int(doLewej ? poczatek : koniec - szerokosc), y, tekst);
}

void RysujWiersz(QPainter& m, const QFontMetrics& miary, const tPLU& p, const TOpcje& opcje, const QLocale& locale,
                 const KolumnyOdLewej& kolumny, int szerokoscListy, int y)
{
    // Each text is built once and used both for measuring and drawing; only the first
    // kolumny.liczba entries of these arrays are filled.
    std::array<QString, LiczbaKolumn> teksty;
    std::array<KomorkaListy, LiczbaKolumn> komorki;
    std::array<OdcinekKomorki, LiczbaKolumn> odcinki;
    for (size_t i = 0; i < kolumny.liczba; ++i) {
        const TKolumna kolumna = kolumny.kolumny[i];
        const TKolumnaListy& opis = opcje.Kolumna(kolumna);
        teksty[i] = TekstKolumny(p, kolumna, opis, locale);
        komorki[i] = Komorka(kolumna, opis, miary.horizontalAdvance(teksty[i]));
    }
    OdcinkiKomorek(std::span(komorki.data(), kolumny.liczba), szerokoscListy, odcinki);
    for (size_t i = 0; i < kolumny.liczba; ++i)
        RysujKomorke(m, miary, teksty[i], komorki[i], odcinki[i], y + miary.ascent());
}

} // namespace

void RysujWiersze(QPainter& m, const TBazaPLU& produkty, const TOpcje& opcje, const QLocale& locale,
                  const UkladWierszy& u, const KoloryListy& kolory)
{
    const QFontMetrics miary(m.font());
    const KolumnyOdLewej kolumny(opcje);
    m.setPen(kolory.tekst);
    const int h = u.wysokoscWiersza;
    for (int r = 0; r < u.widoczne; ++r) {
        const int e = u.pierwszy + r;
        // The loop stops at the first entry outside 1..LiczbaPLU, so a pierwszy below 1 draws no
        // rows.
        if (e < 1 || e > produkty.LiczbaPLU)
            break;
        const int y = r * h;
        const bool biezacy = e == u.biezacy;
        const QColor& tlo = biezacy ? kolory.biezacy : kolory.okno;
        // The current row's band starts a pixel higher, over the row above's last line.
        if (biezacy)
            m.fillRect(0, y - 1, u.szerokosc, h + 1, tlo);
        else
            m.fillRect(0, y, u.szerokosc, h, tlo);
        RysujWiersz(m, miary, produkty[e], opcje, locale, kolumny, u.szerokosc, y);
    }
}

void RysujNaglowek(QPainter& m, const TOpcje& opcje, Kolejnosc kolejnosc, QSize rozmiar, const KoloryListy& kolory)
{
    m.fillRect(QRect(QPoint(0, 0), rozmiar), kolory.okno);
    m.setPen(kolory.tekst);
    QFont zwykla = m.font();
    zwykla.setBold(false);
    QFont pogrubiona = zwykla;
    pogrubiona.setBold(true);
    const KolumnyOdLewej kolumny(opcje);
    std::array<KomorkaListy, LiczbaKolumn> komorki;
    std::array<OdcinekKomorki, LiczbaKolumn> odcinki;
    // Returns a reference to one of the two local fonts, which outlive every use below.
    const auto czcionka = [&](size_t i) -> const QFont& {
        return TytulPogrubiony(kolumny.kolumny[i], kolejnosc) ? pogrubiona : zwykla;
    };
    for (size_t i = 0; i < kolumny.liczba; ++i) {
        const TKolumnaListy& opis = opcje.Kolumna(kolumny.kolumny[i]);
        // Each title is measured in the face it is drawn in, so a bold title's wider width shapes
        // the stretches.
        komorki[i] = Komorka(kolumny.kolumny[i], opis, QFontMetrics(czcionka(i)).horizontalAdvance(opis.Tytul));
    }
    OdcinkiKomorek(std::span(komorki.data(), kolumny.liczba), rozmiar.width(), odcinki);
    for (size_t i = 0; i < kolumny.liczba; ++i) {
        m.setFont(czcionka(i));
        const QFontMetrics miary(m.font());
        RysujKomorke(m, miary, opcje.Kolumna(kolumny.kolumny[i]).Tytul, komorki[i], odcinki[i], 1 + miary.ascent());
    }
    // Leaves the painter in the regular face of the font it had.
    m.setFont(zwykla);
}
