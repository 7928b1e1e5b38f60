#include "core/RekordBajtow.h"

#include "core/Tekst.h"

#include <bit>

OdczytRekordu OdczytRekordu::Czesc(qsizetype offset, qsizetype rozmiar) const
{
    Q_ASSERT(offset >= 0 && offset + rozmiar <= rozmiar_);
    return {dane_ + offset, rozmiar};
}

double OdczytRekordu::Rzeczywista(qsizetype offset) const
{
    return std::bit_cast<double>(Liczba<std::uint64_t>(offset));
}

QByteArrayView OdczytRekordu::TekstBajty(qsizetype offset, int n) const
{
    Q_ASSERT(offset >= 0 && offset + 1 + n <= rozmiar_);
    const int dlugosc = std::min<int>(Bajt(offset), n);
    return {dane_ + offset + 1, dlugosc};
}

QString OdczytRekordu::Tekst(qsizetype offset, int n) const
{
    Q_ASSERT(offset >= 0 && offset + 1 + n <= rozmiar_);
    return Tekst::Z1250(TekstBajty(offset, n));
}

ZapisRekordu ZapisRekordu::Czesc(qsizetype offset, qsizetype rozmiar) const
{
    Q_ASSERT(offset >= 0 && offset + rozmiar <= rozmiar_);
    return {dane_ + offset, rozmiar};
}

void ZapisRekordu::UstawRzeczywista(qsizetype offset, double v)
{
    Liczba(offset, std::bit_cast<std::uint64_t>(v));
}

void ZapisRekordu::UstawTekstBajty(qsizetype offset, int n, QByteArrayView tekst)
{
    Q_ASSERT(offset >= 0 && offset + 1 + n <= rozmiar_);
    const int dlugosc = std::min<int>(int(tekst.size()), n);
    UstawBajt(offset, std::uint8_t(dlugosc));
    std::memcpy(dane_ + offset + 1, tekst.data(), size_t(dlugosc));
    std::memset(dane_ + offset + 1 + dlugosc, 0, size_t(n - dlugosc));
}

void ZapisRekordu::UstawTekst(qsizetype offset, int n, const QString& tekst)
{
    Q_ASSERT(offset >= 0 && offset + 1 + n <= rozmiar_);
    const qsizetype dlugosc = Tekst::Zapisz1250(tekst, dane_ + offset + 1, n);
    UstawBajt(offset, std::uint8_t(dlugosc));
    std::memset(dane_ + offset + 1 + dlugosc, 0, size_t(n - dlugosc));
}
