#pragma once

#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "layouts/TBazaKrojow.h"
#include "printing/Drukowanie.h"
#include "schemes/TSchemat.h"
#include "shopdb/CiagPolaczenia.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/ImportTowarow.h"
#include "shopdb/ZapisCen.h"
#include "shopdb/ZapytanieTowarow.h"

// The program context: owns every store of the label program and the services they use.
// main() makes one for the program directory; tests make their own on a temporary directory.
class TProgram {
public:
    TProgram(const QString& katalog, Komunikaty& komunikaty, QLocale locale = QLocale())
        : srodowisko(katalog, komunikaty, std::move(locale))
    {
        // Until the window program's start has an operator in front of its main window, nothing
        // may wait on a box that nobody answers (a scheme run, markolin-cli).
        HasloPolaczenia.BezOperatora(srodowisko.dziennik);
    }

    Srodowisko srodowisko;
    TBazaKrojow BazaKrojow;
    TOpcje Opcje;
    bool OpcjeWczytane = false;
    TBazaGrup BazaGrup;
    TBazaRejestru BazaRejestru;
    TBazaPLU BazaPLU;
    TCiagPolaczenia CiagPolaczenia;  // the shop database's connection string from dir_baza.cfg, no password
    HasloBazy HasloPolaczenia{srodowisko.komunikaty}; // its password: the secret store, or this run only
    ZapytanieTowarow Towary;         // the product browser's query, shared by every product load
    // The price log Ceny.db, fed by every product query; its clock is Ceny.Dzisiaj.
    ZapisCen Ceny{srodowisko.katalog.Sciezka() + u'/' + PlikDziennikaCen, srodowisko.komunikaty, srodowisko.dziennik};
    bool KoniecPoSchemacie = false;  // a scheme run asked the program to end
    TSchemat Schemat;                // the scheme record that the editor and a run read into
    QString BiezacyPlikZaz;          // the selection file last saved or loaded

    [[nodiscard]] MagazynyWydruku DoWydruku()
    {
        return {srodowisko, BazaPLU, BazaKrojow, Opcje, BazaRejestru,
                [this](std::span<const QString> klucze) { return Ceny.Dziennik().Obnizki(klucze); }};
    }
    [[nodiscard]] MagazynyImportu DoImportu()
    {
        return {srodowisko, BazaPLU, BazaRejestru, BazaGrup, BazaKrojow, Opcje, CiagPolaczenia,
                HasloPolaczenia, Towary, Ceny};
    }
};
