#pragma once

#include "core/NajnizszaCena.h"

#include <QDate>

#include <optional>
#include <span>
#include <vector>

// What the "Historia cen" window shows of one product's logged prices: the chart's steps, the
// 30 days before the current reduction and its lowest price, and the list of the changes.

// The chart spans the days of the log's reach, but at least this many, so that the 30 days
// before a reduction show beside the price before them.
inline constexpr int NajmniejDniWykresu = 42;

// A price in effect from day `od` to day `doDnia`, both included.
struct StopienCeny {
    QDate od;
    QDate doDnia;
    qint64 grosze = 0;

    friend bool operator==(const StopienCeny&, const StopienCeny&) = default;
};

// One logged change as the list shows it: `zmiana` against the price before it, none for the first.
struct WierszZmianyCeny {
    QDate dzien;
    qint64 grosze = 0;
    std::optional<qint64> zmiana;
};

struct HistoriaCen {
    QDate poczatek; // the chart's first and last day
    QDate koniec;
    std::vector<StopienCeny> stopnie; // oldest first, cut to the chart's days
    qint64 najnizszaNaWykresie = 0;   // the price range of the steps
    qint64 najwyzszaNaWykresie = 0;
    std::optional<Obnizka> obnizka;   // the reduction in force (ObliczObnizke)
    // The days before the reduction that its lowest price comes from (D-30 .. D-1), cut to the
    // chart, with that lowest price.
    std::optional<StopienCeny> okno;
    // The first day of that window with the lowest price in effect; none when the log no longer
    // reaches it.
    std::optional<QDate> dzienNajnizszej;
    std::vector<WierszZmianyCeny> zmiany; // newest first
};

// From a product's changes (oldest first, one a day, as the log gives them) on day `dzis`: the
// chart ends on `dzis` (or on a later change) and reaches back to the first change, at most
// `dniDziennika` days (the log's reach).
[[nodiscard]] HistoriaCen UlozHistorieCen(std::span<const ZmianaCeny> zmiany, QDate dzis, int dniDziennika);

// The days the date axis marks between `od` and `doDnia`, at most `najwiecej`: every day, every
// Monday, every other Monday, or the first of every 1, 2, 3, 6 or 12 months, whichever is the
// densest that fits.
[[nodiscard]] std::vector<QDate> PodzialkaDni(QDate od, QDate doDnia, int najwiecej);

// The prices the price axis marks, in grosze: the multiples of a step of 1, 2 or 5 times a power
// of ten from the one at or below `od` to the one at or above `doWartosci`, with the smallest step
// that gives at most `najwiecej` marks (at least two).
[[nodiscard]] std::vector<qint64> PodzialkaCen(qint64 od, qint64 doWartosci, int najwiecej);
