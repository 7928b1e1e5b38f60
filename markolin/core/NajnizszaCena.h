#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <span>

// The lowest price of the 30 days before a price reduction, which a shop must show beside the
// reduced price (and from which a reduction in percent is counted).

// One logged change of a product's price: from `dzien` on, the price is `grosze`.
struct ZmianaCeny {
    QDate dzien;
    qint64 grosze = 0;

    friend bool operator==(const ZmianaCeny&, const ZmianaCeny&) = default;
};

inline constexpr int DniPrzedObnizka = 30;

struct Obnizka {
    QDate dzien;        // the day the reduced price came in
    qint64 cena = 0;    // the reduced price, in grosze
    qint64 najnizsza = 0; // the lowest price in effect on a day of the 30 before it, in grosze

    friend bool operator==(const Obnizka&, const Obnizka&) = default;
};

// The reduction a product is under, from its changes in the order of their days (one a day):
// when the latest change lowered the price, on day D, the lowest price in effect on any day from
// D-30 to D-1 (the price in effect on a day is the last change on or before it; a product first
// logged inside that window counts from its first day). Nothing when the latest change raised
// the price or kept it, or when there is a single change (a product first seen on the day).
// The answer stays the same for as long as the reduced price lasts.
[[nodiscard]] std::optional<Obnizka> ObliczObnizke(std::span<const ZmianaCeny> zmiany);

// Whether a reduction is the one of a product whose price 1 is now `cena1` (złote): a reduction
// shows only beside the reduced price itself, not beside an old price printed again or a price
// changed in the shop since the log last saw it.
[[nodiscard]] bool ObnizkaCeny(const Obnizka& obnizka, double cena1);

// The reductions of the given product keys, from the price log; keys without one are not in the
// answer.
using SzukajObnizek = std::function<QHash<QString, Obnizka>(std::span<const QString> klucze)>;

// The reduction against the lowest price in whole percent, rounded half away from zero, as a
// label writes it: "-33%" (a price above the lowest gives "+5%", the same price "0%").
[[nodiscard]] QString TekstObnizki(const Obnizka& obnizka);
