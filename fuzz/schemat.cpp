// A scheme file (.shm): read, written back and read again, through the file functions the editor
// and the scheme run use.
#include "Wspolne.h"

#include "schemes/PlikiSchematow.h"
#include "schemes/TSchemat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    Fuzz::WyczyscKomunikaty();
    p.Zapisz(QStringLiteral("Fuzz.shm"), Fuzz::Bajty(dane, rozmiar));
    TSchemat schemat;
    const int kod = Czytajschemat(p.srodowisko, p.Plik(QStringLiteral("Fuzz.shm")), schemat);
    Fuzz::Sprawdz((kod == 0) == (qsizetype(rozmiar) >= TSchemat::Rozmiar), "krótki schemat odrzucony, cały przyjęty");
    if (kod != 0)
        return 0;
    Fuzz::Sprawdz(ZapiszSchemat(p.srodowisko, p.Plik(QStringLiteral("Zapisany.shm")), schemat) == 0, "zapis schematu");
    TSchemat drugi;
    Fuzz::Sprawdz(Czytajschemat(p.srodowisko, p.Plik(QStringLiteral("Zapisany.shm")), drugi) == 0, "odczyt zapisanego");
    Fuzz::Sprawdz(drugi.Bajty() == schemat.Bajty(), "schemat po zapisie i odczycie");
    return 0;
}
