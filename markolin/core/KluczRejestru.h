#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <compare>
#include <cstring>

// A register key held in place: at most 20 Windows-1250 bytes, compared in byte order. Being
// a plain value, the 65000 keys of a register cost no allocation and shift by plain copies.
class KluczRejestru {
public:
    static constexpr int Pojemnosc = 20;

    KluczRejestru() = default;
    // Longer keys are cut to their first 20 bytes, as the register stores them.
    explicit KluczRejestru(QByteArrayView bajty) : dlugosc_(std::uint8_t(std::min<qsizetype>(bajty.size(), Pojemnosc)))
    {
        std::copy_n(bajty.data(), dlugosc_, znaki_.begin()); // an empty view may have no data at all
    }

    [[nodiscard]] QByteArrayView Widok() const { return {znaki_.data(), dlugosc_}; }
    [[nodiscard]] QByteArray Bajty() const { return Widok().toByteArray(); }

    friend bool operator==(const KluczRejestru& a, const KluczRejestru& b) { return a.Widok() == b.Widok(); }
    friend std::strong_ordering operator<=>(const KluczRejestru& a, const KluczRejestru& b)
    {
        const int wynik = std::memcmp(a.znaki_.data(), b.znaki_.data(), std::min(a.dlugosc_, b.dlugosc_));
        if (wynik != 0)
            return wynik <=> 0;
        return a.dlugosc_ <=> b.dlugosc_;
    }

private:
    std::uint8_t dlugosc_ = 0;
    std::array<char, Pojemnosc> znaki_{};
};
