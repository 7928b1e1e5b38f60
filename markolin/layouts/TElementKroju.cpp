/*
 * Maps one 520-byte element record to its fields and back through a single table of names, offsets
 * and members, which reading, writing and the JSON dump all share. Reading keeps the raw bytes,
 * and writing lays the fields over a copy of them, so bytes that no field covers survive a round
 * trip.
 */
#include "layouts/TElementKroju.h"

#include "core/PolaRekordu.h"

namespace {

// The element's fields at their offsets inside its 520 bytes; the byte at 244 and the gaps
// between the fields have no field.
constexpr auto PolaElementu = std::tuple{
    Pole{"widoczny", 0, &TElementKroju::widoczny},
    Pole{"x", 4, &TElementKroju::x},
    Pole{"y", 8, &TElementKroju::y},
    Pole{"wysokosc", 12, &TElementKroju::wysokosc},
    Pole{"dlugosc", 16, &TElementKroju::dlugosc},
    Pole{"kolor", 20, &TElementKroju::kolor},
    Pole{"pogrubiona", 24, &TElementKroju::pogrubiona},
    Pole{"kursywa", 25, &TElementKroju::kursywa},
    Pole{"podkreslona", 26, &TElementKroju::podkreslona},
    Pole{"przekreslona", 27, &TElementKroju::przekreslona},
    Pole{"czcionka", 28, &TElementKroju::czcionka, 100},
    Pole{"tekst", 129, &TElementKroju::tekst, 100},
    Pole{"nrFormatu", 232, &TElementKroju::nrFormatu},
    Pole{"maxDlugoscTekstu", 236, &TElementKroju::maxDlugoscTekstu},
    Pole{"wyrownanie", 240, &TElementKroju::wyrownanie},
    Pole{"zawijaj", 245, &TElementKroju::zawijaj},
    Pole{"graficznie", 246, &TElementKroju::graficznie},
    Pole{"pytajPrzedWydrukiem", 247, &TElementKroju::pytajPrzedWydrukiem},
    Pole{"skalaKodu", 248, &TElementKroju::skalaKodu},
    Pole{"wysokoscKodu", 252, &TElementKroju::wysokoscKodu},
    Pole{"skala1do1", 256, &TElementKroju::skala1do1},
    Pole{"jednoNaStronie", 257, &TElementKroju::jednoNaStronie},
    Pole{"przyklad", 411, &TElementKroju::przyklad, 50},
};
// Fails the build when PolaWRekordzie rejects the table for a record of Rozmiar bytes, so a
// changed offset or length is checked before anything runs.
static_assert(PolaWRekordzie(PolaElementu, TElementKroju::Rozmiar));

// This byte lies between wyrownanie (bytes 240..243) and zawijaj (byte 245).
constexpr qsizetype OffsetZastrzezonego = 244;

} // namespace

TElementKroju TElementKroju::ZBajtow(const QByteArray& bajty)
{
    Q_ASSERT(bajty.size() == Rozmiar);
    TElementKroju e;
    CzytajPola(PolaElementu, OdczytRekordu(bajty), e);
    // The raw bytes are kept after the fields are read, so Bajty can put back the gaps.
    e.surowe = bajty;
    return e;
}

QByteArray TElementKroju::Bajty() const
{
    QByteArray bajty = surowe;
    // Makes the copy exactly 520 bytes, padding with zeros or cutting, before the fields are
    // written into it.
    bajty.resize(Rozmiar, '\0');
    ZapiszPola(PolaElementu, ZapisRekordu(bajty), *this);
    return bajty;
}

QJsonObject TElementKroju::NaJson() const
{
    return PolaNaJson(PolaElementu, *this);
}

void TElementKroju::ZerujBajtZastrzezony()
{
    // Sizing first means byte 244 exists even when surowe was set to a shorter array.
    surowe.resize(Rozmiar, '\0');
    ZapisRekordu(surowe).UstawBajt(OffsetZastrzezonego, 0);
}
