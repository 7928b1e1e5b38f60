// Opcje.cfg: the options record, read, written back and read again.
#include "Wspolne.h"

#include "core/TOpcje.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const TOpcje opcje = TOpcje::ZBajtow(Fuzz::DoRozmiaru(dane, rozmiar, TOpcje::Rozmiar));
    const QByteArray zapisane = opcje.Bajty();
    Fuzz::Sprawdz(zapisane.size() == TOpcje::Rozmiar, "rozmiar zapisanych opcji");
    // What the program wrote it reads as it wrote it.
    Fuzz::Sprawdz(TOpcje::ZBajtow(zapisane).Bajty() == zapisane, "opcje po zapisie i odczycie");
    return 0;
}
