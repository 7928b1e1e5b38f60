#pragma once

#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "layouts/TBazaKrojow.h"
#include "printing/Drukowanie.h"
#include "printing/TRaport.h"

// The program context: owns every store of the label program and the services they use.
// main() makes one for the program directory; tests make their own on a temporary directory.
class TProgram {
public:
    TProgram(const QString& katalog, Komunikaty& komunikaty, QLocale locale = QLocale::system())
        : srodowisko(katalog, komunikaty, std::move(locale))
    {
    }

    Srodowisko srodowisko;
    TBazaKrojow BazaKrojow;
    TOpcje Opcje;
    bool OpcjeWczytane = false;
    TBazaGrup BazaGrup;
    TBazaRejestru BazaRejestru;
    TBazaPLU BazaPLU;
    QString CiagPolaczenia;          // the shop database's connection string from dir_baza.cfg
    bool KoniecPoSchemacie = false;  // a scheme run asked the program to end
    QString BiezacyPlikZaz;          // the selection file last saved or loaded
    // The program's page recorder, given by the window set once it is made (the preview is a window).
    TRaport* Raport = nullptr;

    [[nodiscard]] MagazynyWydruku DoWydruku() { return {srodowisko, BazaPLU, BazaKrojow, Opcje, BazaRejestru}; }
};
