/*
 * Draws the tool-bar icons in code rather than loading them. RysujIkone paints on a transparent 32
 * x 32 image with antialiasing and hands the painter to one drawing function per IkonaPolecenia
 * value. The functions share the ink, paper and accent colours and reuse Kartka and Linie for
 * sheets and lines of text.
 */
#include "mainwindow/IkonyPolecen.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int Bok = 32;
const QColor Tusz(40, 60, 90);
const QColor Papier(250, 250, 245);
const QColor Akcent(200, 120, 30);

// Draws a framed sheet with an ink outline over a paper fill; the pen and brush stay set for the
// caller.
void Kartka(QPainter& m, QRectF r)
{
    m.setPen(QPen(Tusz, 1.5));
    m.setBrush(Papier);
    m.drawRect(r);
}

// Draws ile horizontal ink lines from x1 to x2, the first at y and each next one odstep lower.
void Linie(QPainter& m, qreal x1, qreal x2, qreal y, int ile, qreal odstep)
{
    m.setPen(QPen(Tusz, 1.5));
    for (int i = 0; i < ile; ++i)
        m.drawLine(QPointF(x1, y + i * odstep), QPointF(x2, y + i * odstep));
}

// A sheet with three lines, an accent stroke across it, and a short ink tip at the stroke's lower
// end.
void Edytuj(QPainter& m)
{
    Kartka(m, {4, 3, 18, 24});
    Linie(m, 7, 18, 9, 3, 5);
    m.setPen(QPen(Akcent, 4, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(14, 27), QPointF(28, 11));
    m.setPen(QPen(Tusz, 2, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(12, 29), QPointF(14, 27));
}

void WybierzZListy(QPainter& m)
{
    Kartka(m, {3, 3, 26, 26});
    m.setBrush(Akcent);
    m.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i)
        m.drawEllipse(QPointF(8, 9 + i * 5), 1.8, 1.8);
    Linie(m, 12, 25, 9, 4, 5);
}

void SzukajKodu(QPainter& m)
{
    m.setPen(Qt::NoPen);
    m.setBrush(Tusz);
    // Entries at even positions are drawn as bars and entries at odd positions only move x on; 0.8
    // is added after every entry.
    const int grubosci[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 1, 3, 1};
    qreal x = 3;
    for (int i = 0; i < 12; ++i) {
        if (i % 2 == 0)
            m.drawRect(QRectF(x, 4, grubosci[i], 18));
        x += grubosci[i] + 0.8;
    }
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(Akcent, 2.5));
    // A ring with a handle over the lower right of the bars.
    m.drawEllipse(QPointF(20, 19), 6, 6);
    m.setPen(QPen(Akcent, 3.5, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(24.5, 23.5), QPointF(29, 28));
}

void WybierzZDokumentu(QPainter& m)
{
    // The sheet's outline has its top right corner cut off; the two lines after it draw the fold.
    QPainterPath kartka;
    kartka.moveTo(6, 3);
    kartka.lineTo(20, 3);
    kartka.lineTo(26, 9);
    kartka.lineTo(26, 29);
    kartka.lineTo(6, 29);
    kartka.closeSubpath();
    m.setPen(QPen(Tusz, 1.5));
    m.setBrush(Papier);
    m.drawPath(kartka);
    m.drawLine(QPointF(20, 3), QPointF(20, 9));
    m.drawLine(QPointF(20, 9), QPointF(26, 9));
    Linie(m, 9, 23, 13, 4, 4);
    // An accent tick in the lower left.
    m.setPen(QPen(Akcent, 2.5, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(9, 27), QPointF(11, 29));
    m.drawLine(QPointF(11, 29), QPointF(16, 24));
}

void WczytajZmienione(QPainter& m)
{
    m.setPen(QPen(Tusz, 1.5));
    m.setBrush(QColor(220, 230, 240));
    // A cylinder made of a body rectangle and top and bottom ellipses; the pen-less fill then
    // covers the outlines inside the body, and the side lines are drawn again.
    m.drawRect(QRectF(4, 8, 18, 16));
    m.drawEllipse(QRectF(4, 4, 18, 8));
    m.drawEllipse(QRectF(4, 20, 18, 8));
    m.setPen(Qt::NoPen);
    m.drawRect(QRectF(4.8, 8, 16.4, 16));
    m.setPen(QPen(Tusz, 1.5));
    m.drawLine(QPointF(4, 8), QPointF(4, 24));
    m.drawLine(QPointF(22, 8), QPointF(22, 24));
    m.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: starting at 180 degrees and running 180 more draws the
    // lower half of the bottom ellipse.
    m.drawArc(QRectF(4, 20, 18, 8), 180 * 16, 180 * 16);
    m.setPen(QPen(Akcent, 3, Qt::SolidLine, Qt::RoundCap));
    // An accent arrow pointing down beside the cylinder.
    m.drawLine(QPointF(26, 10), QPointF(26, 24));
    m.drawLine(QPointF(22, 20), QPointF(26, 25));
    m.drawLine(QPointF(30, 20), QPointF(26, 25));
}

void Drukuj(QPainter& m)
{
    // Paper at the top going into the printer, the printer body over it, and a printed sheet with
    // two lines coming out below.
    Kartka(m, {9, 3, 14, 10});
    m.setPen(QPen(Tusz, 1.5));
    m.setBrush(QColor(190, 200, 210));
    m.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    Kartka(m, {8, 19, 16, 10});
    Linie(m, 10, 22, 23, 2, 3);
    m.setPen(Qt::NoPen);
    m.setBrush(Akcent);
    m.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
}

} // namespace

QIcon RysujIkone(IkonaPolecenia ikona)
{
    // Premultiplied ARGB filled with transparent, so only the drawn strokes show.
    QImage obraz(Bok, Bok, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter m(&obraz);
    m.setRenderHint(QPainter::Antialiasing);
    switch (ikona) {
    case IkonaPolecenia::Edytuj:
        Edytuj(m);
        break;
    case IkonaPolecenia::WybierzZListy:
        WybierzZListy(m);
        break;
    case IkonaPolecenia::SzukajKodu:
        SzukajKodu(m);
        break;
    case IkonaPolecenia::WybierzZDokumentu:
        WybierzZDokumentu(m);
        break;
    case IkonaPolecenia::WczytajZmienione:
        WczytajZmienione(m);
        break;
    case IkonaPolecenia::Drukuj:
        Drukuj(m);
        break;
    }
    // The painter is ended before the image becomes a pixmap, so all painting on it is finished.
    m.end();
    return QIcon(QPixmap::fromImage(obraz));
}
