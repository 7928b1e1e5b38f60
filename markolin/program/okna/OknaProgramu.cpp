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
#include "mainwindow/okna/fInfo.h"
#include "mainwindow/okna/fMain.h"
#include "printing/okna/gwRap.h"
#include "program/TProgram.h"
#include "schemes/okna/fSchematy.h"
#include "shopdb/okna/fKonfImp.h"
#include "shopdb/okna/fWybKod.h"
#include "shopdb/okna/fWybTow.h"

OknaProgramu::OknaProgramu(TProgram& p)
    : program_(p),
      formMain(std::make_unique<TformMain>(p)),
      formKrojeCenowek(std::make_unique<TformKrojeCenowek>(p)),
      formKonfCenowka(std::make_unique<TformKonfCenowka>(p)),
      formSchemat(std::make_unique<TformSchemat>(p)),
      formGrupy(std::make_unique<TformGrupy>(p)),
      formKonfig(std::make_unique<TformKonfig>(p)),
      formWybPaskowy(std::make_unique<TformWybPaskowy>(p)),
      formEdycjaPLU(std::make_unique<TformEdycjaPLU>(p)),
      formInfo(std::make_unique<TformInfo>(p)),
      fRaport(std::make_unique<TfRaport>(p)),
      formWyborHistori(std::make_unique<TformWyborHistori>(p)),
      formWyborKroju(std::make_unique<TformWyborKroju>(p)),
      formSprawdzarka(std::make_unique<TformSprawdzarka>(p)),
      formWybDok(std::make_unique<TformWybDok>(p)),
      formWybTow(std::make_unique<TformWybTow>(p)),
      formHint(std::make_unique<TformHint>(p)),
      formSpisownik(std::make_unique<TformSpisownik>(p))
{
    formKrojeCenowek->UstawProjektanta(*formKonfCenowka);
    p.Raport = fRaport.get();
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
                         .raport = fRaport.get()});
}

OknaProgramu::~OknaProgramu()
{
    program_.Raport = nullptr;
}

std::vector<QWidget*> OknaProgramu::Wszystkie() const
{
    return {formMain.get(),        formKrojeCenowek.get(), formKonfCenowka.get(), formSchemat.get(),
            formGrupy.get(),       formKonfig.get(),       formWybPaskowy.get(),  formEdycjaPLU.get(),
            formInfo.get(),        fRaport.get(),          formWyborHistori.get(), formWyborKroju.get(),
            formSprawdzarka.get(), formWybDok.get(),       formWybTow.get(),      formHint.get(),
            formSpisownik.get()};
}
