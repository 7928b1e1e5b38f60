#include "mainwindow/RysowanieListy.h"

#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "mainwindow/KolumnyListy.h"

#include <QPainter>

#include <algorithm>

namespace {

// Far outside any list; a damaged options file may hold any position, which must not overflow.
constexpr qint64 Daleko = 1 << 20;

int LewaKrawedz(TKolumna kolumna, const TKolumnaListy& opis, int szerokoscTekstu)
{
    const qint64 pozycja = std::clamp<qint64>(opis.Pozycja, -Daleko, Daleko);
    return int(WyrownanieKolumny(kolumna) == Wyrownanie::DoLewej ? pozycja : pozycja - szerokoscTekstu);
}

void RysujWiersz(QPainter& m, const QFontMetrics& miary, const tPLU& p, const TOpcje& opcje, const QLocale& locale,
                 int y, const QColor& tlo)
{
    for (const TKolumna kolumna : KolejnoscRysowania) {
        const TKolumnaListy& opis = opcje.Kolumna(kolumna);
        if (!opis.Widoczna)
            continue;
        const QString tekst = TekstKolumny(p, kolumna, opis, locale);
        const int szerokosc = miary.horizontalAdvance(tekst);
        const int x = LewaKrawedz(kolumna, opis, szerokosc);
        m.fillRect(x, y, szerokosc, miary.height(), tlo);
        m.drawText(x, y + miary.ascent(), tekst);
    }
}

} // namespace

void RysujWiersze(QPainter& m, const TBazaPLU& produkty, const TOpcje& opcje, const QLocale& locale,
                  const UkladWierszy& u, const KoloryListy& kolory)
{
    const QFontMetrics miary(m.font());
    m.setPen(kolory.tekst);
    const int h = u.wysokoscWiersza;
    for (int r = 0; r < u.widoczne; ++r) {
        const int e = u.pierwszy + r;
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
        RysujWiersz(m, miary, produkty[e], opcje, locale, y, tlo);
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
    for (const TKolumna kolumna : KolejnoscRysowania) {
        const TKolumnaListy& opis = opcje.Kolumna(kolumna);
        if (!opis.Widoczna)
            continue;
        m.setFont(TytulPogrubiony(kolumna, kolejnosc) ? pogrubiona : zwykla);
        const QFontMetrics miary(m.font());
        const int x = LewaKrawedz(kolumna, opis, miary.horizontalAdvance(opis.Tytul));
        m.drawText(x, 1 + miary.ascent(), opis.Tytul);
    }
    m.setFont(zwykla);
}
