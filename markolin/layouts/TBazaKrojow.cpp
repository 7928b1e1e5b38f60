/*
 * Reads and writes the whole layout store as one fixed block: slot 0, layouts 1..30, the default
 * layout's number and a reserved tail. Slot 0 and the tail are only carried through.
 */
#include "layouts/TBazaKrojow.h"

#include "core/RekordBajtow.h"

namespace {

// Layout n starts n records in, because slot 0 fills the first record; for example, layout 1
// starts at 13536.
constexpr qsizetype PoczatekKroju(int n)
{
    return qsizetype(n) * TKrojCenowki::Rozmiar;
}

// The default's number follows slot 30, at 31 * 13536 = 419616; the reserve runs from 419620 to
// the end, which is 1148 bytes.
constexpr qsizetype PoleKrojDomyslny = PoczatekKroju(TBazaKrojow::LiczbaKrojow + 1);
constexpr qsizetype PoczatekRezerwy = PoleKrojDomyslny + 4;

} // namespace

TKrojCenowki& TBazaKrojow::Kroj(int n)
{
    Q_ASSERT(n >= 1 && n <= LiczbaKrojow);
    return kroje_[std::size_t(n - 1)];
}

const TKrojCenowki& TBazaKrojow::Kroj(int n) const
{
    Q_ASSERT(n >= 1 && n <= LiczbaKrojow);
    return kroje_[std::size_t(n - 1)];
}

bool TBazaKrojow::Aktywny(int n) const
{
    // The range is tested before Kroj is called, so Kroj's assertion is never reached.
    return n >= 1 && n <= LiczbaKrojow && Kroj(n).aktywny;
}

QString TBazaKrojow::Nazwa(int n) const
{
    if (n < 1 || n > LiczbaKrojow)
        return {};
    return Kroj(n).nazwaKroju;
}

TBazaKrojow TBazaKrojow::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() == Rozmiar);
    TBazaKrojow baza;
    baza.slotZero = bajty.left(TKrojCenowki::Rozmiar);
    for (int n = 1; n <= LiczbaKrojow; ++n)
        baza.Kroj(n) = TKrojCenowki::ZBajtow(bajty.mid(PoczatekKroju(n), TKrojCenowki::Rozmiar));
    baza.krojDomyslny = OdczytRekordu(bajty).Int32(PoleKrojDomyslny);
    baza.rezerwa = bajty.mid(PoczatekRezerwy);
    return baza;
}

QByteArray TBazaKrojow::Bajty() const
{
    QByteArray bajty;
    bajty.reserve(Rozmiar);
    bajty += slotZero.leftJustified(TKrojCenowki::Rozmiar, '\0', true);
    for (const TKrojCenowki& kroj : kroje_)
        bajty += kroj.Bajty();
    // Four zero bytes go in first so that the offset written on the next line already lies inside
    // the array.
    bajty += QByteArray(4, '\0');
    ZapisRekordu(bajty).UstawInt32(PoleKrojDomyslny, krojDomyslny);
    bajty += rezerwa.leftJustified(Rozmiar - PoczatekRezerwy, '\0', true);
    return bajty;
}
