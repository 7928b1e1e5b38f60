/*
 * Wires the program context into its windows. Each window is built with references to just the
 * stores it uses. Links between windows are set once all of them exist: the layout designer, the
 * shared hint, and the main window's table of the other windows. The main window receives a bundle
 * built from the context, including import and print bundles. The windows are owned by unique_ptr
 * members, so they are destroyed in reverse declaration order. Wszystkie hands them out as plain
 * QWidget pointers.
 */
#include "program/okna/OknaProgramu.h"

#include "core/okna/Grupy.h"
#include "core/okna/fLoadHis.h"
#include "devices/okna/fSpisownik.h"
#include "devices/okna/sprawdz.h"
#include "dialogs/okna/fEdPLU.h"
#include "dialogs/okna/fHint.h"
#include "dialogs/okna/fWybPask.h"
#include "layouts/okna/fKrojeCen.h"
#include "layouts/okna/fWybKroju.h"
#include "layouts/okna/kCenowka.h"
#include "mainwindow/okna/fHistoriaCen.h"
#include "mainwindow/okna/fInfo.h"
#include "mainwindow/okna/fMain.h"
#include "printing/okna/gwRap.h"
#include "program/TProgram.h"
#include "schemes/okna/fSchematy.h"
#include "shopdb/okna/fKonfImp.h"
#include "shopdb/okna/fWybKod.h"
#include "shopdb/okna/fWybTow.h"

// Built from p's members at each call; DoImportu and DoWydruku make a new bundle every time they
// are called.
MagazynyOknaGlownego DoOknaGlownego(TProgram& p)
{
    return {.srodowisko = p.srodowisko,
            .produkty = p.BazaPLU,
            .kroje = p.BazaKrojow,
            .opcje = p.Opcje,
            .biezacyPlikZaz = p.BiezacyPlikZaz,
            .koniecPoSchemacie = p.KoniecPoSchemacie,
            .import = p.DoImportu(),
            .wydruk = p.DoWydruku()};
}

// Every window gets the stores and services it uses, and only those; this is the one place
// that sees the whole program context.
OknaProgramu::OknaProgramu(TProgram& p)
    : formMain(std::make_unique<TformMain>(DoOknaGlownego(p))),
      formKrojeCenowek(std::make_unique<TformKrojeCenowek>(p.srodowisko, p.BazaKrojow, p.Opcje)),
      formKonfCenowka(std::make_unique<TformKonfCenowka>(p.srodowisko, p.Opcje)),
      formSchemat(std::make_unique<TformSchemat>(p.srodowisko, p.Schemat)),
      formGrupy(std::make_unique<TformGrupy>(p.srodowisko, p.BazaGrup, p.BazaKrojow)),
      formKonfig(std::make_unique<TformKonfig>(p.srodowisko, p.Opcje, p.CiagPolaczenia, p.HasloPolaczenia)),
      formWybPaskowy(std::make_unique<TformWybPaskowy>(p.DoImportu())),
      formEdycjaPLU(std::make_unique<TformEdycjaPLU>(p.srodowisko, p.BazaKrojow)),
      formInfo(std::make_unique<TformInfo>(p.srodowisko,
                                           MagazynyInformacji{p.BazaKrojow, p.BazaPLU, p.BazaGrup, p.BazaRejestru})),
      fRaport(std::make_unique<TfRaport>(p.srodowisko)),
      formWyborHistori(std::make_unique<TformWyborHistori>(p.srodowisko, p.BazaPLU)),
      formWyborKroju(std::make_unique<TformWyborKroju>(p.srodowisko, p.BazaKrojow, p.Opcje)),
      formSprawdzarka(std::make_unique<TformSprawdzarka>(p.srodowisko, p.BazaPLU, p.BazaRejestru)),
      formWybDok(std::make_unique<TformWybDok>(p.DoImportu())),
      formWybTow(std::make_unique<TformWybTow>(p.DoImportu(), p.Opcje)),
      formHint(std::make_unique<TformHint>()),
      formSpisownik(std::make_unique<TformSpisownik>(p.DoImportu())),
      formHistoriaCen(std::make_unique<TformHistoriaCen>(p.srodowisko, p.Ceny, p.Opcje))
{
    // Linked after construction because members are initialized in declaration order:
    // formKonfCenowka is created after formKrojeCenowek, so it did not yet exist when
    // formKrojeCenowek was built.
    formKrojeCenowek->UstawProjektanta(*formKonfCenowka);
    // One hint window serves both product pickers; they get a raw pointer while ownership stays in
    // formHint.
    formWybPaskowy->UstawPodpowiedz(formHint.get());
    formWybTow->UstawPodpowiedz(formHint.get());
    // The splash slot is left empty here; the window start later fills it by reading Okna back and
    // calling UstawOkna once the splash exists.
    formMain->UstawOkna({.grupy = formGrupy.get(),
                         .historia = formWyborHistori.get(),
                         .info = formInfo.get(),
                         .edycja = formEdycjaPLU.get(),
                         .krojeCenowek = formKrojeCenowek.get(),
                         .wyborKroju = formWyborKroju.get(),
                         .konfiguracja = formKonfig.get(),
                         .wyborTowarow = formWybTow.get(),
                         .wyborDokumentow = formWybDok.get(),
                         .wyborPaskowy = formWybPaskowy.get(),
                         .schemat = formSchemat.get(),
                         .spisownik = formSpisownik.get(),
                         .sprawdzarka = formSprawdzarka.get(),
                         .raport = fRaport.get(),
                         .historiaCen = formHistoriaCen.get(),
                         .splash = {}});
}

// Defaulted in this file, where every window type is complete, as the unique_ptr members need the
// full types to destroy them.
OknaProgramu::~OknaProgramu() = default;

std::vector<QWidget*> OknaProgramu::Wszystkie() const
{
    // Lists the same eighteen pointers as the members, in declaration order; a window added to the
    // class is not listed unless it is added here too.
    return {formMain.get(),        formKrojeCenowek.get(), formKonfCenowka.get(), formSchemat.get(),
            formGrupy.get(),       formKonfig.get(),       formWybPaskowy.get(),  formEdycjaPLU.get(),
            formInfo.get(),        fRaport.get(),          formWyborHistori.get(), formWyborKroju.get(),
            formSprawdzarka.get(), formWybDok.get(),       formWybTow.get(),      formHint.get(),
            formSpisownik.get(),   formHistoriaCen.get()};
}
