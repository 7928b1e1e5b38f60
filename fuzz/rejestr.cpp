// Rejestr.plu: the register of printed prices, read, written back and read again. The file is
// 65000 entries of 40 bytes and the count; an input shorter than that is the first entries
// followed by the count (its last four bytes), the entries after them zero.
#include "Wspolne.h"

#include "core/TBazaRejestru.h"
#include "core/Tekst.h"

#include <cstring>

namespace {

QByteArray PlikRejestru(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (qsizetype(rozmiar) >= TBazaRejestru::Rozmiar || rozmiar < 4)
        return Fuzz::DoRozmiaru(dane, rozmiar, TBazaRejestru::Rozmiar);
    QByteArray bajty = Fuzz::DoRozmiaru(dane, rozmiar - 4, TBazaRejestru::Rozmiar);
    std::memcpy(bajty.data() + TBazaRejestru::Rozmiar - 4, dane + rozmiar - 4, 4);
    return bajty;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    TBazaRejestru rejestr = TBazaRejestru::ZBajtow(PlikRejestru(dane, rozmiar));
    const QByteArray zapisane = rejestr.Bajty();
    Fuzz::Sprawdz(zapisane.size() == TBazaRejestru::Rozmiar, "rozmiar zapisanego rejestru");
    Fuzz::Sprawdz(TBazaRejestru::ZBajtow(zapisane).Bajty() == zapisane, "rejestr po zapisie i odczycie");

    // What a print does with the loaded register: look its keys up, then add a price.
    if (rejestr.LiczbaPozycji > 0) {
        (void)rejestr.SzukajWRejestrze(Tekst::Z1250(rejestr[1].Klucz.Widok()));
        (void)rejestr.SzukajWRejestrze(Tekst::Z1250(rejestr[rejestr.LiczbaPozycji].Klucz.Widok()));
    }
    rejestr.WyczyscUzyte();
    if (!rejestr.Pelny())
        rejestr.DodajDoRejestru(QStringLiteral("5901234123457"), 1.99);
    return 0;
}
