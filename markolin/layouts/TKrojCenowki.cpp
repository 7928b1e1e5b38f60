/*
 * Converts one 13536-byte layout record to its header fields and its twenty elements, and back.
 * Header fields sit at fixed offsets below 56. The elements follow each other from byte 56, and
 * each is handed to TElementKroju. Writing starts from the bytes kept at read time, so gaps and
 * the tail keep their content.
 */
#include "layouts/TKrojCenowki.h"

#include "core/RekordBajtow.h"

namespace {

// Offsets inside the layout record.
namespace Pole {
constexpr qsizetype aktywny = 0;
constexpr qsizetype nazwaKroju = 1;
constexpr qsizetype margLewy = 24;
constexpr qsizetype margGorny = 28;
constexpr qsizetype szerEtykiety = 32;
constexpr qsizetype wysEtykiety = 36;
constexpr qsizetype ilePoziomo = 40;
constexpr qsizetype ilePionowo = 44;
constexpr qsizetype oknoDrukarki = 48;
constexpr qsizetype drukujRamki = 49;
constexpr qsizetype elementy = 56;
} // namespace Pole

// Element i starts at 56 + i * 520: the last, i = 19, starts at 9936 and ends at 10456, and the
// rest of the record is tail.
constexpr qsizetype PoczatekElementu(std::size_t i)
{
    return Pole::elementy + qsizetype(i) * TElementKroju::Rozmiar;
}

} // namespace

TKrojCenowki TKrojCenowki::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() == Rozmiar);
    const OdczytRekordu r(bajty);
    TKrojCenowki k;
    k.aktywny = r.Logiczna(Pole::aktywny);
    k.nazwaKroju = r.Tekst(Pole::nazwaKroju, DlugoscNazwy);
    k.margLewy = r.Int32(Pole::margLewy);
    k.margGorny = r.Int32(Pole::margGorny);
    k.szerEtykiety = r.Int32(Pole::szerEtykiety);
    k.wysEtykiety = r.Int32(Pole::wysEtykiety);
    k.ilePoziomo = r.Int32(Pole::ilePoziomo);
    k.ilePionowo = r.Int32(Pole::ilePionowo);
    k.oknoDrukarki = r.Logiczna(Pole::oknoDrukarki);
    k.drukujRamki = r.Logiczna(Pole::drukujRamki);
    for (std::size_t i = 0; i < k.elementy.size(); ++i)
        k.elementy[i] = TElementKroju::ZBajtow(bajty.mid(PoczatekElementu(i), TElementKroju::Rozmiar));
    k.surowe = bajty;
    return k;
}

QByteArray TKrojCenowki::Bajty() const
{
    QByteArray bajty = surowe;
    // Padding or cutting to the record size keeps every offset written below inside the array.
    bajty.resize(Rozmiar, '\0');
    ZapisRekordu z(bajty);
    z.UstawLogiczna(Pole::aktywny, aktywny);
    z.UstawTekst(Pole::nazwaKroju, DlugoscNazwy, nazwaKroju);
    z.UstawInt32(Pole::margLewy, margLewy);
    z.UstawInt32(Pole::margGorny, margGorny);
    z.UstawInt32(Pole::szerEtykiety, szerEtykiety);
    z.UstawInt32(Pole::wysEtykiety, wysEtykiety);
    z.UstawInt32(Pole::ilePoziomo, ilePoziomo);
    z.UstawInt32(Pole::ilePionowo, ilePionowo);
    z.UstawLogiczna(Pole::oknoDrukarki, oknoDrukarki);
    z.UstawLogiczna(Pole::drukujRamki, drukujRamki);
    for (std::size_t i = 0; i < elementy.size(); ++i)
        bajty.replace(PoczatekElementu(i), TElementKroju::Rozmiar, elementy[i].Bajty());
    return bajty;
}
