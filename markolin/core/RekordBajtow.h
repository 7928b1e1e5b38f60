#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

// Field access to a binary record at the offsets of its file layout: little-endian numbers,
// IEEE-754 doubles, Booleans as one byte and string[N] as a length byte followed by N bytes
// of Windows-1250. A record is never a C++ struct cast onto the bytes.
//
// Every access is checked against the record's size, in every build: a field that does not lie
// inside the record reads as zero (or an empty text) and is never written, and the record is
// marked failed (Blad), so that a damaged or short record cannot reach memory outside its bytes.
class OdczytRekordu {
public:
    OdczytRekordu(const char* dane, qsizetype rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    explicit OdczytRekordu(const QByteArray& bajty) : OdczytRekordu(bajty.constData(), bajty.size()) {}

    // The bytes from offset on; a part outside the record is empty, and both are marked failed.
    [[nodiscard]] OdczytRekordu Czesc(qsizetype offset, qsizetype rozmiar) const;

    [[nodiscard]] std::int32_t Int32(qsizetype offset) const { return Liczba<std::int32_t>(offset); }
    [[nodiscard]] std::uint16_t Uint16(qsizetype offset) const { return Liczba<std::uint16_t>(offset); }
    [[nodiscard]] std::uint8_t Bajt(qsizetype offset) const { return Liczba<std::uint8_t>(offset); }
    [[nodiscard]] std::int8_t BajtZeZnakiem(qsizetype offset) const { return Liczba<std::int8_t>(offset); }
    // Any non-zero byte is true.
    [[nodiscard]] bool Logiczna(qsizetype offset) const { return Bajt(offset) != 0; }
    [[nodiscard]] double Rzeczywista(qsizetype offset) const;
    // string[N] at offset: a length byte larger than N is clamped to N, so a damaged
    // length never reads past the field.
    [[nodiscard]] QByteArrayView TekstBajty(qsizetype offset, int n) const;
    [[nodiscard]] QString Tekst(qsizetype offset, int n) const;

    // True once something was asked for outside the record.
    [[nodiscard]] bool Blad() const { return blad_; }

private:
    [[nodiscard]] bool Miesci(qsizetype offset, qsizetype ile) const
    {
        if (offset >= 0 && ile >= 0 && ile <= rozmiar_ - offset) [[likely]]
            return true;
        blad_ = true;
        return false;
    }

    template <typename T>
    [[nodiscard]] T Liczba(qsizetype offset) const
    {
        return Miesci(offset, qsizetype(sizeof(T))) ? qFromLittleEndian<T>(dane_ + offset) : T{};
    }

    const char* dane_;
    qsizetype rozmiar_;
    mutable bool blad_ = false;
};

class ZapisRekordu {
public:
    ZapisRekordu(char* dane, qsizetype rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    // Detaches the array; it must already have the record's size.
    explicit ZapisRekordu(QByteArray& bajty) : ZapisRekordu(bajty.data(), bajty.size()) {}

    // The bytes from offset on; a part outside the record is empty, and both are marked failed.
    [[nodiscard]] ZapisRekordu Czesc(qsizetype offset, qsizetype rozmiar) const;

    void UstawInt32(qsizetype offset, std::int32_t v) { Liczba(offset, v); }
    void UstawUint16(qsizetype offset, std::uint16_t v) { Liczba(offset, v); }
    void UstawBajt(qsizetype offset, std::uint8_t v) { Liczba(offset, v); }
    void UstawBajtZeZnakiem(qsizetype offset, std::int8_t v) { Liczba(offset, v); }
    void UstawLogiczna(qsizetype offset, bool v) { UstawBajt(offset, v ? 1 : 0); }
    void UstawRzeczywista(qsizetype offset, double v);
    // Writes string[N]: the text cut to N bytes, the length byte, zeros after the text.
    void UstawTekstBajty(qsizetype offset, int n, QByteArrayView tekst);
    void UstawTekst(qsizetype offset, int n, const QString& tekst);

    // True once a write was asked for outside the record (and left out).
    [[nodiscard]] bool Blad() const { return blad_; }

private:
    [[nodiscard]] bool Miesci(qsizetype offset, qsizetype ile) const
    {
        if (offset >= 0 && ile >= 0 && ile <= rozmiar_ - offset) [[likely]]
            return true;
        blad_ = true;
        return false;
    }

    template <typename T>
    void Liczba(qsizetype offset, T v)
    {
        if (Miesci(offset, qsizetype(sizeof(T))))
            qToLittleEndian<T>(v, dane_ + offset);
    }

    char* dane_;
    qsizetype rozmiar_;
    mutable bool blad_ = false;
};
