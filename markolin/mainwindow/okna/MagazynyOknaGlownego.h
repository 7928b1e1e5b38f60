#pragma once

#include "printing/Drukowanie.h"
#include "shopdb/ImportTowarow.h"

#include <QString>

class Srodowisko;
class TBazaKrojow;
class TBazaPLU;
struct TOpcje;

// What the main window and its commands use of the program: its stores, the state of the run,
// and the import and printing that work on them. The window set fills it from the program context.
struct MagazynyOknaGlownego {
    Srodowisko& srodowisko;
    TBazaPLU& produkty;
    const TBazaKrojow& kroje;
    TOpcje& opcje;                 // the columns of the list, the euro rate
    QString& biezacyPlikZaz;       // the selection file last saved or loaded
    const bool& koniecPoSchemacie; // a scheme run is ending the program: the list stays as it is
    MagazynyImportu import;
    MagazynyWydruku wydruk;
};
