/*
 * Paints the groups window's list on any QPainter: a header strip with the two column titles, then
 * one row per visible group entry in that group's stored colour. Layout names form a list indexed
 * by layout number, which the rows look up by the group's KrojGrupy.
 */
#include "core/RysowanieGrup.h"

#include "core/KrojeGrup.h"
#include "core/TBazaGrup.h"

#include <QPainter>

namespace {

const QString NazwaGrupyTytul = QStringLiteral("Nazwa grupy");
const QString KrojCenowkiTytul = QStringLiteral("Krój cenówki");
const QString NieDrukowana = QStringLiteral("Nie drukowana");

// KolorGrupy holds 0x00BBGGRR.
QColor KolorZapisany(std::int32_t kolor)
{
    // The red byte is the lowest, so 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

void Tekst(QPainter& m, const QFontMetrics& miary, int x, int y, const QString& tekst, const QColor& tlo)
{
    // A box as wide as the text and one line high is filled first, so the text lies on the row's
    // background.
    m.fillRect(x, y, miary.horizontalAdvance(tekst), miary.height(), tlo);
    m.drawText(x, y + miary.ascent(), tekst);
}

} // namespace

QStringList NazwyKrojowGrup(const KrojeGrup& kroje)
{
    // Layout 0 comes first, so index n of the list is layout n.
    QStringList nazwy{NieDrukowana};
    for (int n = 1; n <= kroje.Liczba(); ++n)
        nazwy << kroje.Nazwa(n);
    return nazwy;
}

QStringList PozycjeListyKrojow(const KrojeGrup& kroje)
{
    QStringList pozycje{NieDrukowana};
    for (int n = 1; n <= kroje.Liczba(); ++n)
        pozycje << (kroje.Aktywny(n) ? kroje.Nazwa(n) : QStringLiteral("-"));
    return pozycje;
}

void RysujNaglowekGrup(QPainter& m, QSize rozmiar, const KoloryListy& kolory)
{
    m.fillRect(QRect(QPoint(0, 0), rozmiar), kolory.okno);
    m.setPen(kolory.tekst);
    const QFontMetrics miary(m.font());
    m.drawText(XNazwyGrupy, 1 + miary.ascent(), NazwaGrupyTytul);
    m.drawText(XKrojuGrupy, 1 + miary.ascent(), KrojCenowkiTytul);
}

void RysujWierszeGrup(QPainter& m, const TBazaGrup& grupy, const QStringList& nazwyKrojow, const UkladWierszy& u,
                      const KoloryListy& kolory)
{
    const QFontMetrics miary(m.font());
    const int h = u.wysokoscWiersza;
    for (int r = 0; r < u.widoczne; ++r) {
        const int e = u.pierwszy + r;
        // Entries are numbered from 1; past the last group no further row is drawn.
        if (e < 1 || e > grupy.LiczbaGrup)
            break;
        const int y = r * h;
        const bool biezacy = e == u.biezacy;
        const QColor& tlo = biezacy ? kolory.biezacy : kolory.okno;
        // The current row is filled one pixel higher, and one taller, than the others.
        if (biezacy)
            m.fillRect(0, y - 1, u.szerokosc, h + 1, tlo);
        else
            m.fillRect(0, y, u.szerokosc, h, tlo);
        const TGrupa& g = grupy[e];
        m.setPen(KolorZapisany(g.KolorGrupy));
        Tekst(m, miary, 1, y, QString::number(e), tlo);
        Tekst(m, miary, XNazwyGrupy, y, g.NazwaGrupy, tlo);
        // A layout number outside the list, such as -1, leaves the column empty.
        if (g.KrojGrupy >= 0 && g.KrojGrupy < nazwyKrojow.size())
            Tekst(m, miary, XKrojuGrupy, y, nazwyKrojow[g.KrojGrupy], tlo);
    }
}
