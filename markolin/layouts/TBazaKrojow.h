#pragma once

#include "core/KrojeGrup.h"
#include "layouts/TKrojCenowki.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The store of layouts 1..30 and the default layout, 420768 bytes, the same in memory and in
// Schematy.cfg. Products, groups and schemes name a layout by its number; 0 means none. The
// groups (in core) see it as KrojeGrup.
class TBazaKrojow final : public KrojeGrup {
public:
    static constexpr int LiczbaKrojow = 30;
    static constexpr qsizetype Rozmiar = 420768;

    // Layout number n, 1..30.
    [[nodiscard]] TKrojCenowki& Kroj(int n);
    [[nodiscard]] const TKrojCenowki& Kroj(int n) const;
    // True for a number 1..30 whose layout is in use.
    [[nodiscard]] bool Aktywny(int n) const override;
    // The name of layout n; empty for a number outside 1..30.
    [[nodiscard]] QString Nazwa(int n) const override;
    [[nodiscard]] int Liczba() const override { return LiczbaKrojow; }
    [[nodiscard]] int Domyslny() const override { return krojDomyslny; }

    // `bajty` must hold exactly Rozmiar bytes.
    [[nodiscard]] static TBazaKrojow ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;

    // 1..30, the default layout ("Krój domyślny"); 0 = none chosen.
    std::int32_t krojDomyslny = 0;
    // Slot 0 and the tail after krojDomyslny are never used, only kept as they were read.
    QByteArray slotZero = QByteArray(TKrojCenowki::Rozmiar, '\0');
    QByteArray rezerwa = QByteArray(1148, '\0');

private:
    std::array<TKrojCenowki, LiczbaKrojow> kroje_;
};
