#pragma once

#include "core/TOpcje.h"

#include <QString>

// What names a product in the register of printed prices and in selection files: its code or
// its barcode, as the option IdZaznaczenia ("Identyfikacja towarów zmienionych po") says.
enum class RodzajKlucza { Kod, KodPaskowy };

// IdZaznaczenia 2 is the barcode; 1, and any value a damaged Opcje.cfg may hold, the code.
[[nodiscard]] inline RodzajKlucza RodzajKluczaZOpcji(const TOpcje& opcje)
{
    return opcje.IdZaznaczenia == 2 ? RodzajKlucza::KodPaskowy : RodzajKlucza::Kod;
}

[[nodiscard]] inline const QString& KluczWedlug(RodzajKlucza rodzaj, const QString& kod, const QString& kodPaskowy)
{
    return rodzaj == RodzajKlucza::KodPaskowy ? kodPaskowy : kod;
}
