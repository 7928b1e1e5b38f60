#pragma once

// A page of a recorded job drawn onto an image at one pixel per 0.1 mm, and what the tests of
// the page drawing share to look at it.

#include "layouts/TKrojCenowki.h"
#include "printing/RysujStrone.h"
#include "printing/TSkalaStrony.h"
#include "printing/TZapisWydruku.h"

#include <QImage>
#include <QPainter>

namespace StronaTestowa {

// 210 x 296 mm on 2100 x 2960 pixels: a recorded 0.1 mm is one pixel.
inline const TSkalaStrony Skala = ObliczStaleDrukarki(QSize(2100, 2960), QSizeF(210, 296));
inline const QRgb Bialy = qRgb(255, 255, 255);
inline const QRgb Czarny = qRgb(0, 0, 0);
inline const QRgb Czerwony = qRgb(255, 0, 0);
inline const QRgb Niebieski = qRgb(0, 0, 255);
inline const QRgb Szary = qRgb(128, 128, 128);
inline constexpr std::uint32_t CzerwonyKroju = 0x000000FF; // 0x00BBGGRR

// The top-left 900 x 600 pixels of a page.
inline QImage Plotno(QRgb tlo = Bialy)
{
    QImage obraz(900, 600, QImage::Format_RGB32);
    obraz.fill(tlo);
    return obraz;
}

inline QImage Rysuj(TZapisWydruku& zapis, int strona, const TKrojCenowki& kroj = {}, QRgb tlo = Bialy)
{
    QImage obraz = Plotno(tlo);
    QPainter malarz(&obraz);
    RysujStrone(strona, malarz, kroj, Skala, zapis);
    return obraz;
}

// The smallest rectangle holding every pixel that is not the background.
inline QRect ObszarRysunku(const QImage& obraz, QRgb tlo)
{
    QRect obszar;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != tlo)
                obszar |= QRect(x, y, 1, 1);
    return obszar;
}

// A red rectangle without an outline, filling exactly `r`.
inline void DodajCzerwonyProstokat(TZapisWydruku& zapis, int strona, QRect r)
{
    zapis.DodajProstokat(strona, r.left(), r.top(), r.right() + 2, r.bottom() + 2, 0, 1, TTrybPiora::Copy,
                         TStylPiora::Brak, CzerwonyKroju, TStylPedzla::Pelny);
}

} // namespace StronaTestowa
