#pragma once

#include "core/Tekst.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// Field access to a binary record at the offsets of its file layout: little-endian numbers,
// IEEE-754 doubles, Booleans as one byte and string[N] as a length byte followed by N bytes
// of Windows-1250. A record is never a C++ struct cast onto the bytes.
//
// Every access is checked against the record's size, in every build: a field that does not lie
// inside the record reads as zero (or an empty text) and is never written, and the record is
// marked failed (Blad) and gives nothing more, so that a damaged or short record cannot reach
// memory outside its bytes. The mark is the size itself (-1): a record stays two words, as cheap
// to pass as before. The accessors are inline, so that a field's constant offset and size fold
// the check into one comparison with the record's size.
class OdczytRekordu {
public:
    OdczytRekordu(const char* dane, qsizetype rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    explicit OdczytRekordu(const QByteArray& bajty) : OdczytRekordu(bajty.constData(), bajty.size()) {}

    // The bytes from offset on; a part outside the record is failed, and so is the record.
    [[nodiscard]] OdczytRekordu Czesc(qsizetype offset, qsizetype rozmiar) const;

    [[nodiscard]] std::int32_t Int32(qsizetype offset) const { return Liczba<std::int32_t>(offset); }
    [[nodiscard]] std::uint16_t Uint16(qsizetype offset) const { return Liczba<std::uint16_t>(offset); }
    [[nodiscard]] std::uint8_t Bajt(qsizetype offset) const { return Liczba<std::uint8_t>(offset); }
    [[nodiscard]] std::int8_t BajtZeZnakiem(qsizetype offset) const { return Liczba<std::int8_t>(offset); }
    // Any non-zero byte is true.
    [[nodiscard]] bool Logiczna(qsizetype offset) const { return Bajt(offset) != 0; }
    [[nodiscard]] double Rzeczywista(qsizetype offset) const
    {
        return std::bit_cast<double>(Liczba<std::uint64_t>(offset));
    }
    // string[N] at offset: a length byte larger than N is clamped to N, so a damaged
    // length never reads past the field.
    [[nodiscard]] QByteArrayView TekstBajty(qsizetype offset, int n) const
    {
        if (!Miesci(offset, 1 + qsizetype(n)))
            return {};
        return {dane_ + offset + 1, std::min<int>(static_cast<std::uint8_t>(dane_[offset]), n)};
    }
    [[nodiscard]] QString Tekst(qsizetype offset, int n) const { return Tekst::Z1250(TekstBajty(offset, n)); }

    // True once something was asked for outside the record.
    [[nodiscard]] bool Blad() const { return rozmiar_ < 0; }

private:
    [[nodiscard]] bool Miesci(qsizetype offset, qsizetype ile) const
    {
        if (offset >= 0 && ile >= 0 && ile <= rozmiar_ - offset) [[likely]]
            return true;
        rozmiar_ = -1;
        return false;
    }

    template <typename T>
    [[nodiscard]] T Liczba(qsizetype offset) const
    {
        return Miesci(offset, qsizetype(sizeof(T))) ? qFromLittleEndian<T>(dane_ + offset) : T{};
    }

    const char* dane_;
    mutable qsizetype rozmiar_; // -1: failed
};

class ZapisRekordu {
public:
    ZapisRekordu(char* dane, qsizetype rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    // Detaches the array; it must already have the record's size.
    explicit ZapisRekordu(QByteArray& bajty) : ZapisRekordu(bajty.data(), bajty.size()) {}

    // The bytes from offset on; a part outside the record is failed, and so is the record.
    [[nodiscard]] ZapisRekordu Czesc(qsizetype offset, qsizetype rozmiar) const;

    void UstawInt32(qsizetype offset, std::int32_t v) { Liczba(offset, v); }
    void UstawUint16(qsizetype offset, std::uint16_t v) { Liczba(offset, v); }
    void UstawBajt(qsizetype offset, std::uint8_t v) { Liczba(offset, v); }
    void UstawBajtZeZnakiem(qsizetype offset, std::int8_t v) { Liczba(offset, v); }
    void UstawLogiczna(qsizetype offset, bool v) { UstawBajt(offset, v ? 1 : 0); }
    void UstawRzeczywista(qsizetype offset, double v) { Liczba(offset, std::bit_cast<std::uint64_t>(v)); }
    // Writes string[N]: the text cut to N bytes, the length byte, zeros after the text.
    void UstawTekstBajty(qsizetype offset, int n, QByteArrayView tekst)
    {
        if (!Miesci(offset, 1 + qsizetype(n)))
            return;
        const int dlugosc = std::min<int>(int(tekst.size()), n);
        dane_[offset] = char(dlugosc);
        std::memcpy(dane_ + offset + 1, tekst.data(), size_t(dlugosc));
        std::memset(dane_ + offset + 1 + dlugosc, 0, size_t(n - dlugosc));
    }
    void UstawTekst(qsizetype offset, int n, const QString& tekst)
    {
        if (!Miesci(offset, 1 + qsizetype(n)))
            return;
        const qsizetype dlugosc = Tekst::Zapisz1250(tekst, dane_ + offset + 1, n);
        dane_[offset] = char(dlugosc);
        std::memset(dane_ + offset + 1 + dlugosc, 0, size_t(n - dlugosc));
    }

    // True once a write was asked for outside the record (and left out).
    [[nodiscard]] bool Blad() const { return rozmiar_ < 0; }

private:
    [[nodiscard]] bool Miesci(qsizetype offset, qsizetype ile) const
    {
        if (offset >= 0 && ile >= 0 && ile <= rozmiar_ - offset) [[likely]]
            return true;
        rozmiar_ = -1;
        return false;
    }

    template <typename T>
    void Liczba(qsizetype offset, T v)
    {
        if (Miesci(offset, qsizetype(sizeof(T))))
            qToLittleEndian<T>(v, dane_ + offset);
    }

    char* dane_;
    mutable qsizetype rozmiar_; // -1: failed
};
