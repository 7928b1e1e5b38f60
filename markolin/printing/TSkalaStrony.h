#pragma once

#include <QSize>
#include <QSizeF>

// The drawing surface of a page: its size in device pixels, the paper it stands for in
// millimetres, and the pixels per millimetre that turn recorded 0.1 mm into pixels.
struct TSkalaStrony {
    QSize stronaPx{};
    QSizeF papierMm{};
    double skalaX = 0;
    double skalaY = 0;
    // The resolution whose whole dots a barcode's bars are: the printer's own, 300 on "Plik PDF";
    // 0 takes the page's own pixels.
    double dpiKropek = 0;

    // v x 0.1 x scale, rounded to the nearest integer with halves to even.
    [[nodiscard]] int NaPikseleX(int v) const;
    [[nodiscard]] int NaPikseleY(int v) const;
    // The horizontal resolution in dots per inch: what a barcode's module is measured against.
    [[nodiscard]] double DpiX() const { return skalaX * 25.4; }
    [[nodiscard]] double DpiKropek() const { return dpiKropek > 0 ? dpiKropek : DpiX(); }
};

// A printer page: scale = page pixels / paper millimetres, 0 for a paper dimension of 0
// (everything is then drawn at the origin). `dpiKropek` as in TSkalaStrony.
[[nodiscard]] TSkalaStrony ObliczStaleDrukarki(QSize stronaPx, QSizeF papierMm, double dpiKropek = 0);

// The preview at divisor `zoom` of the printer's page: each page dimension is the printer's
// divided by the zoom and rounded halves to even, 0 for a zoom that is not positive; the paper
// is always taken as 210 x 296 mm, whatever the printer holds. The bars are the printer's dots
// (`dpiKropekDrukarki`, 0: the printer page's own pixels at A4 width) shown at the zoom.
[[nodiscard]] TSkalaStrony ObliczStalePodgladu(QSize stronaDrukarkiPx, double zoom, double dpiKropekDrukarki = 0);

// The zoom divisor at which the printer's whole page fits into `obszarPx`, its aspect kept: the
// page is fitted by its shape, so a 1200 dpi "Plik PDF" page and a 300 dpi printer's page of the
// same paper fit alike. 0 for an empty page or area.
[[nodiscard]] double ZoomCalejStrony(QSize stronaDrukarkiPx, QSize obszarPx);
