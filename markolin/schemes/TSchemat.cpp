/*
 * Converts the fixed 1184-byte scheme record to and from TSchemat. Four fields are read and
 * written at fixed offsets, and every other byte travels in surowe. A read followed by Bajty
 * therefore gives back the file's bytes with only those fields rewritten.
 */
#include "schemes/TSchemat.h"

#include "core/RekordBajtow.h"

namespace {

// Byte offsets of the fields within the record.
constexpr qsizetype PoleKrok1 = 0;
constexpr qsizetype PoleRezerwy = 4;
constexpr qsizetype PoleKrok2 = 28;
constexpr qsizetype PolePotwierdz = 32;
constexpr qsizetype PolePytajOKroj = 160;

} // namespace

TSchemat TSchemat::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() >= Rozmiar);
    const OdczytRekordu r(bajty);
    TSchemat s;
    // Keeps exactly Rozmiar bytes, even when a longer buffer is passed.
    s.surowe = bajty.left(Rozmiar);
    s.Krok1 = TKrok1(r.Int32(PoleKrok1));
    s.Krok2 = TKrok2(r.Int32(PoleKrok2));
    s.Potwierdz = r.Logiczna(PolePotwierdz);
    s.PytajOKroj = r.Logiczna(PolePytajOKroj);
    return s;
}

QByteArray TSchemat::Bajty() const
{
    QByteArray bajty = surowe;
    // A surowe shorter than Rozmiar is padded with zeros, so the result is always Rozmiar bytes
    // long.
    bajty.resize(Rozmiar, '\0');
    ZapisRekordu r(bajty);
    r.UstawInt32(PoleKrok1, std::int32_t(Krok1));
    r.UstawInt32(PoleKrok2, std::int32_t(Krok2));
    r.UstawLogiczna(PolePotwierdz, Potwierdz);
    r.UstawLogiczna(PolePytajOKroj, PytajOKroj);
    return bajty;
}

void TSchemat::UstawNowy()
{
    Krok1 = TKrok1::NiePobieraj;
    surowe.resize(Rozmiar, '\0');
    // Only this reserved byte is cleared; the rest keep whatever surowe held.
    surowe[PoleRezerwy] = '\0';
    Krok2 = TKrok2::Wydrukuj;
    Potwierdz = true;
}
