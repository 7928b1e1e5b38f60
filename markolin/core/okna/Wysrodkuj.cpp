/*
 * Positions windows on their screen's free area: Wysrodkuj centres one, and PostawObok moves one
 * to the spot MiejsceObok picks beside another window's frame. MiejsceObok tries right, left,
 * below and above in that order, returns the first that lies wholly on the screen, and otherwise
 * keeps the screen-clamped spot covering least of the window.
 */
#include "core/okna/Wysrodkuj.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void Wysrodkuj(QWidget& okno)
{
    if (const QScreen* ekran = okno.screen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
}

QPoint MiejsceObok(const QRect& okno, QSize rozmiar, const QRect& ekran)
{
    constexpr int Odstep = 8;
    // right() and bottom() are the last pixel inside the rectangle, so the +1 starts the 8-pixel
    // gap just past the window's edge.
    const QPoint kandydaci[] = {
        {okno.right() + 1 + Odstep, okno.top()},
        {okno.left() - Odstep - rozmiar.width(), okno.top()},
        {okno.left(), okno.bottom() + 1 + Odstep},
        {okno.left(), okno.top() - Odstep - rozmiar.height()},
    };
    // std::max keeps the upper bound at or above the lower one when the window is larger than the
    // screen, as std::clamp needs; a 1920-wide screen at 0 and a 400-wide window allow x in
    // 0..1520.
    const auto naEkranie = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), ekran.left(), std::max(ekran.left(), ekran.right() + 1 - rozmiar.width())),
                      std::clamp(p.y(), ekran.top(), std::max(ekran.top(), ekran.bottom() + 1 - rozmiar.height())));
    };
    const auto zakryte = [&](QPoint p) {
        const QRect czesc = QRect(p, rozmiar) & okno;
        return qint64(czesc.width()) * czesc.height();
    };
    QPoint najlepszy = naEkranie(kandydaci[0]);
    for (const QPoint& p : kandydaci) {
        if (ekran.contains(QRect(p, rozmiar)))
            return p;
        // The strict comparison keeps the earlier candidate on equal overlap.
        if (zakryte(naEkranie(p)) < zakryte(najlepszy))
            najlepszy = naEkranie(p);
    }
    return najlepszy;
}

void PostawObok(QWidget& okno, const QWidget& obok)
{
    if (const QScreen* ekran = obok.screen())
        okno.move(MiejsceObok(obok.frameGeometry(), okno.frameGeometry().size(), ekran->availableGeometry()));
}
