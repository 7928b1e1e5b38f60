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

    // v x 0.1 x scale, rounded to the nearest integer with halves to even.
    [[nodiscard]] int NaPikseleX(int v) const;
    [[nodiscard]] int NaPikseleY(int v) const;
    // The horizontal resolution in dots per inch: what a barcode's module is measured against.
    [[nodiscard]] double DpiX() const { return skalaX * 25.4; }
};

// A printer page: scale = page pixels / paper millimetres, 0 for a paper dimension of 0
// (everything is then drawn at the origin).
[[nodiscard]] TSkalaStrony ObliczStaleDrukarki(QSize stronaPx, QSizeF papierMm);

// The preview at divisor `zoom` of the printer's page: each page dimension is the printer's
// divided by the zoom and rounded halves to even, 0 for a zoom that is not positive; the paper
// is always taken as 210 x 296 mm, whatever the printer holds.
[[nodiscard]] TSkalaStrony ObliczStalePodgladu(QSize stronaDrukarkiPx, double zoom);
