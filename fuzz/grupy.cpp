// Grupy.cfg: the groups, read, written back and read again; then what a product load does with
// the table: compaction, the sort by name, and the look-up that relies on that sort.
#include "Wspolne.h"

#include "core/TBazaGrup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    TBazaGrup grupy = TBazaGrup::ZBajtow(Fuzz::DoRozmiaru(dane, rozmiar, TBazaGrup::Rozmiar));
    const QByteArray zapisane = grupy.Bajty();
    Fuzz::Sprawdz(zapisane.size() == TBazaGrup::Rozmiar, "rozmiar zapisanych grup");
    Fuzz::Sprawdz(TBazaGrup::ZBajtow(zapisane).Bajty() == zapisane, "grupy po zapisie i odczycie");

    grupy.KompaktujGrupy();
    grupy.SortujGrupyNazwa();
    if (grupy.LiczbaGrup > 0)
        Fuzz::Sprawdz(grupy.SzukajGrupy(grupy[1].NazwaGrupy) >= 1, "grupa znaleziona po nazwie");
    return 0;
}
