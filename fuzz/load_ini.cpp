// zazude's LOAD.INI: read over the defaults, the run's values made from it, a new file written
// from the values and read again: every value comes back as Windows-1250 holds it.
#include "Wspolne.h"

#include "logika/Parametry.h"
#include "logika/Tekst1250.h"
#include "logika/Ustawienia.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    p.Zapisz(QStringLiteral("LOAD.INI"), Fuzz::Bajty(dane, rozmiar));
    ustawienia u;
    u.czytaj_ini(p.Plik(QStringLiteral("LOAD.INI")));
    for (int nr = 0; nr < ustawienia::Ile; ++nr)
        Fuzz::Sprawdz(u[nr].wartosc.size() <= ustawienia::MaksDlugoscWartosci, "długość wartości");
    const Parametry parametry = Parametry::Z(u);
    (void)parametry.Poprawne();

    const QString nowy = p.Plik(QStringLiteral("Nowy.ini"));
    QFile::remove(nowy);
    Fuzz::Sprawdz(u.zapisz_ini(nowy), "zapis nowego LOAD.INI");
    ustawienia drugie;
    drugie.czytaj_ini(nowy);
    for (int nr = 0; nr < ustawienia::Ile; ++nr)
        Fuzz::Sprawdz(drugie[nr].wartosc == Tekst1250::Z1250(Tekst1250::Do1250(u[nr].wartosc)),
                      "wartość po zapisie i odczycie");
    return 0;
}
