/*
 * Turns one product's logged price changes into what the price history chart and list need.
 * UlozHistorieCen first fixes the chart's days, then cuts the changes into steps within them,
 * takes their price range, marks the window before the current reduction and lists the changes
 * newest first. PodzialkaDni and PodzialkaCen pick the axis marks from the chart's span and price
 * range.
 */
#include "mainwindow/HistoriaCen.h"

#include <algorithm>

namespace {

// Each change holds from its day to the day before the next one, and the last holds to koniec;
// starts are cut to poczatek, and steps that end before it are dropped. Example: 500 from 1 Mar
// and 450 from 10 Mar, on a chart of 5–20 Mar, give 5–9 Mar at 500 and 10–20 Mar at 450.
std::vector<StopienCeny> Stopnie(std::span<const ZmianaCeny> zmiany, QDate poczatek, QDate koniec)
{
    std::vector<StopienCeny> stopnie;
    for (size_t i = 0; i < zmiany.size(); ++i) {
        const QDate od = std::max(zmiany[i].dzien, poczatek);
        const QDate doDnia = i + 1 < zmiany.size() ? zmiany[i + 1].dzien.addDays(-1) : koniec;
        if (od <= doDnia)
            stopnie.push_back({od, doDnia, zmiany[i].grosze});
    }
    return stopnie;
}

std::vector<WierszZmianyCeny> Wiersze(std::span<const ZmianaCeny> zmiany)
{
    std::vector<WierszZmianyCeny> wiersze;
    // Walks back from the newest change; the oldest has no earlier price and so no difference.
    for (size_t i = zmiany.size(); i-- > 0;)
        wiersze.push_back({zmiany[i].dzien, zmiany[i].grosze,
                           i > 0 ? std::optional(zmiany[i].grosze - zmiany[i - 1].grosze) : std::nullopt});
    return wiersze;
}

void ZaznaczObnizke(HistoriaCen& h, const Obnizka& obnizka)
{
    // The window is the DniPrzedObnizka days up to the day before the reduction, cut to the chart;
    // nothing is marked when the cut leaves no day.
    const QDate od = std::max(obnizka.dzien.addDays(-DniPrzedObnizka), h.poczatek);
    const QDate doDnia = std::min(obnizka.dzien.addDays(-1), h.koniec);
    if (od > doDnia)
        return;
    h.okno = StopienCeny{od, doDnia, obnizka.najnizsza};
    // Steps are oldest first, so the first step at the lowest price that overlaps the window gives
    // the earliest day of that price in it.
    for (const StopienCeny& s : h.stopnie)
        if (s.grosze == obnizka.najnizsza && s.doDnia >= od && s.od <= doDnia) {
            h.dzienNajnizszej = std::max(s.od, od);
            return;
        }
}

} // namespace

HistoriaCen UlozHistorieCen(std::span<const ZmianaCeny> zmiany, QDate dzis, int dniDziennika)
{
    HistoriaCen h;
    h.koniec = zmiany.empty() ? dzis : std::max(dzis, zmiany.back().dzien);
    const QDate pierwszy = zmiany.empty() ? h.koniec : zmiany.front().dzien;
    // The chart reaches back at most dniDziennika days, otherwise to the first change, but spans
    // no fewer than NajmniejDniWykresu days. Example: koniec 31 May, first change 20 May,
    // dniDziennika 365: min(20 May, 20 Apr) is 20 Apr, which is later than 31 May minus 365 days,
    // so the chart runs 20 Apr to 31 May, 42 days.
    h.poczatek = std::max(h.koniec.addDays(-dniDziennika), std::min(pierwszy, h.koniec.addDays(1 - NajmniejDniWykresu)));
    h.stopnie = Stopnie(zmiany, h.poczatek, h.koniec);
    // With no steps, the price range stays 0..0.
    if (!h.stopnie.empty()) {
        const auto [min, max] = std::ranges::minmax(h.stopnie, {}, &StopienCeny::grosze);
        h.najnizszaNaWykresie = min.grosze;
        h.najwyzszaNaWykresie = max.grosze;
    }
    h.obnizka = ObliczObnizke(zmiany);
    if (h.obnizka)
        ZaznaczObnizke(h, *h.obnizka);
    h.zmiany = Wiersze(zmiany);
    return h;
}

std::vector<QDate> PodzialkaDni(QDate od, QDate doDnia, int najwiecej)
{
    const auto dni = [&](int krok, QDate pierwszy) {
        std::vector<QDate> znaczniki;
        for (QDate d = pierwszy; d <= doDnia; d = d.addDays(krok))
            znaczniki.push_back(d);
        return znaczniki;
    };
    const auto miesiace = [&](int krok) {
        std::vector<QDate> znaczniki;
        // Starts at the first of a month on or after od, then moves on to a month that fits the
        // step. Example: od 15 Feb with step 3 starts at 1 Mar, moves to 1 Apr, and then marks 1
        // Jul and 1 Oct.
        QDate d(od.year(), od.month(), 1);
        if (d < od)
            d = d.addMonths(1);
        // Months counted from January, so that a step of 3 marks the quarters.
        while ((d.month() - 1) % krok != 0)
            d = d.addMonths(1);
        for (; d <= doDnia; d = d.addMonths(krok))
            znaczniki.push_back(d);
        return znaczniki;
    };
    // (8 - dayOfWeek) % 7 moves to the first Monday on or after od: 0 days from a Monday, 1 from a
    // Sunday, 6 from a Tuesday.
    const QDate poniedzialek = od.addDays((8 - od.dayOfWeek()) % 7);
    for (std::vector<QDate> znaczniki : {dni(1, od), dni(7, poniedzialek), dni(14, poniedzialek)})
        if (qsizetype(znaczniki.size()) <= najwiecej)
            return znaczniki;
    for (const int krok : {1, 2, 3, 6, 12})
        if (std::vector<QDate> znaczniki = miesiace(krok); qsizetype(znaczniki.size()) <= najwiecej)
            return znaczniki;
    // Empty when even yearly marks are too many.
    return {};
}

std::vector<qint64> PodzialkaCen(qint64 od, qint64 doWartosci, int najwiecej)
{
    // At least two marks, so that a step large enough to put the whole range between two of its
    // multiples is accepted.
    najwiecej = std::max(najwiecej, 2);
    for (qint64 potega = 1;; potega *= 10)
        for (const qint64 krok : {potega, 2 * potega, 5 * potega}) {
            // dol rounds od down to a multiple of krok and gora rounds doWartosci up; the added or
            // subtracted krok corrects the division's rounding toward zero. Example: 1234..1789
            // with at most 5 marks: step 100 gives 1200..1800, which is 7 marks, so step 200 is
            // used and gives 1200, 1400, 1600, 1800.
            const qint64 dol = od / krok * krok - (od % krok < 0 ? krok : 0);
            const qint64 gora = doWartosci / krok * krok + (doWartosci % krok > 0 ? krok : 0);
            if ((gora - dol) / krok + 1 > najwiecej)
                continue;
            std::vector<qint64> znaczniki;
            for (qint64 v = dol; v <= gora; v += krok)
                znaczniki.push_back(v);
            return znaczniki;
        }
}
