#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

class QLocale;

// How one printer places a page: a point (x, y) in mm from the paper's corner is sent to
// (przesuniecieX + x * skalaX / 100, przesuniecieY + y * skalaY / 100), so that a printer that
// feeds low or stretches the page puts the labels where the sheet's die-cuts are. Kept per
// printer in Drukarki.ini and applied to every page sent to it; the preview shows the page as
// designed.
struct TKalibracja {
    static constexpr double NajmniejszePrzesuniecie = -20; // mm
    static constexpr double NajwiekszePrzesuniecie = 20;
    static constexpr double KrokPrzesuniecia = 0.1;
    static constexpr double NajmniejszaSkala = 95; // percent
    static constexpr double NajwiekszaSkala = 105;
    static constexpr double KrokSkali = 0.01;

    double przesuniecieX = 0; // mm
    double przesuniecieY = 0;
    double skalaX = 100; // percent
    double skalaY = 100;

    bool operator==(const TKalibracja&) const = default;

    // The transform of device pixels for a device of `pikseliNaMmX` x `pikseliNaMmY`.
    [[nodiscard]] QTransform NaUrzadzenie(double pikseliNaMmX, double pikseliNaMmY) const;
};

[[nodiscard]] bool PrzesuniecieWZakresie(double mm);
[[nodiscard]] bool SkalaWZakresie(double procent);
// A value held to its step (0.1 mm, 0.01 %), so that what is stored is what the window shows.
[[nodiscard]] double ZaokraglijPrzesuniecie(double mm);
[[nodiscard]] double ZaokraglijSkale(double procent);
// "-20 .. 20 mm" and "95 .. 105 %" in the numbers of `locale`: for the messages that refuse a value.
[[nodiscard]] QString ZakresPrzesuniecia(const QLocale& locale);
[[nodiscard]] QString ZakresSkali(const QLocale& locale);

// Where one cross mark of the calibration page came out: its place on the page as drawn and
// where the operator measured it, both in mm from the paper's left and top edges.
struct PomiarZnaku {
    QPointF nominalny;
    QPointF zmierzony;
};

// The calibration that puts the marks back where they belong, from marks measured on a page
// printed without calibration: on each axis the straight line measured = a + b * nominal fitted
// by least squares, and its inverse (scale 1/b, offset -a/b), held to the steps. None when an
// axis has fewer than two distinct nominal places or its fit is not increasing. The result may be
// out of range: the caller says so.
[[nodiscard]] std::optional<TKalibracja> ObliczKalibracje(const QList<PomiarZnaku>& pomiary);
[[nodiscard]] bool KalibracjaWZakresie(const TKalibracja& kalibracja);
