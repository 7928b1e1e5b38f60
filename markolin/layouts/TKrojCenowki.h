#pragma once

#include "layouts/TElementKroju.h"
#include "layouts/TRodzajElementu.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// One label layout, 13536 bytes: the sheet grid and the twenty elements. Sizes are in 0.1 mm;
// label (c, r) starts at (margLewy + c * szerEtykiety, margGorny + r * wysEtykiety).
struct TKrojCenowki {
    static constexpr qsizetype Rozmiar = 13536;
    // A longer name is cut to this many characters when it is stored.
    static constexpr int DlugoscNazwy = 20;

    bool aktywny = false;
    QString nazwaKroju;
    std::int32_t margLewy = 0;
    std::int32_t margGorny = 0;
    std::int32_t szerEtykiety = 0;
    std::int32_t wysEtykiety = 0;
    std::int32_t ilePoziomo = 0;
    std::int32_t ilePionowo = 0;
    bool oknoDrukarki = false;
    bool drukujRamki = false;
    std::array<TElementKroju, LiczbaElementow> elementy;

    // The record's bytes as they were read; gaps and the reserved tail keep what they held.
    QByteArray surowe = QByteArray(Rozmiar, '\0');

    [[nodiscard]] TElementKroju& Element(TRodzajElementu rodzaj) { return elementy[std::size_t(rodzaj)]; }
    [[nodiscard]] const TElementKroju& Element(TRodzajElementu rodzaj) const
    {
        return elementy[std::size_t(rodzaj)];
    }

    // Labels on one sheet; 64-bit, since a damaged layout may hold any counts.
    [[nodiscard]] qint64 EtykietNaKartce() const { return qint64(ilePoziomo) * ilePionowo; }

    // `bajty` must hold exactly Rozmiar bytes.
    [[nodiscard]] static TKrojCenowki ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;
};
