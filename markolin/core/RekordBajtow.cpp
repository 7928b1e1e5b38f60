#include "core/RekordBajtow.h"

#include "core/Tekst.h"

#include <bit>

OdczytRekordu OdczytRekordu::Czesc(qsizetype offset, qsizetype rozmiar) const
{
    if (Miesci(offset, rozmiar))
        return {dane_ + offset, rozmiar};
    OdczytRekordu pusta(dane_, 0);
    pusta.blad_ = true;
    return pusta;
}

double OdczytRekordu::Rzeczywista(qsizetype offset) const
{
    return std::bit_cast<double>(Liczba<std::uint64_t>(offset));
}

QByteArrayView OdczytRekordu::TekstBajty(qsizetype offset, int n) const
{
    if (!Miesci(offset, 1 + qsizetype(n)))
        return {};
    const int dlugosc = std::min<int>(Bajt(offset), n);
    return {dane_ + offset + 1, dlugosc};
}

QString OdczytRekordu::Tekst(qsizetype offset, int n) const
{
    return Tekst::Z1250(TekstBajty(offset, n));
}

ZapisRekordu ZapisRekordu::Czesc(qsizetype offset, qsizetype rozmiar) const
{
    if (Miesci(offset, rozmiar))
        return {dane_ + offset, rozmiar};
    ZapisRekordu pusta(dane_, 0);
    pusta.blad_ = true;
    return pusta;
}

void ZapisRekordu::UstawRzeczywista(qsizetype offset, double v)
{
    Liczba(offset, std::bit_cast<std::uint64_t>(v));
}

void ZapisRekordu::UstawTekstBajty(qsizetype offset, int n, QByteArrayView tekst)
{
    if (!Miesci(offset, 1 + qsizetype(n)))
        return;
    const int dlugosc = std::min<int>(int(tekst.size()), n);
    UstawBajt(offset, std::uint8_t(dlugosc));
    std::memcpy(dane_ + offset + 1, tekst.data(), size_t(dlugosc));
    std::memset(dane_ + offset + 1 + dlugosc, 0, size_t(n - dlugosc));
}

void ZapisRekordu::UstawTekst(qsizetype offset, int n, const QString& tekst)
{
    if (!Miesci(offset, 1 + qsizetype(n)))
        return;
    const qsizetype dlugosc = Tekst::Zapisz1250(tekst, dane_ + offset + 1, n);
    UstawBajt(offset, std::uint8_t(dlugosc));
    std::memset(dane_ + offset + 1 + dlugosc, 0, size_t(n - dlugosc));
}
