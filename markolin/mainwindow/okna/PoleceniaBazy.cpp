#include "mainwindow/okna/PoleceniaBazy.h"

#include "core/Srodowisko.h"
#include "core/okna/splash.h"
#include "dialogs/okna/OknoPostepu.h"
#include "dialogs/okna/fWybPask.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/fMain.h"
#include "shopdb/KompaktowanieRejestru.h"
#include "shopdb/PostepNaOknie.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/okna/PostepSplasha.h"
#include "shopdb/okna/fKonfImp.h"
#include "shopdb/okna/fWybKod.h"
#include "shopdb/okna/fWybTow.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

#include <memory>

PoleceniaBazy::PoleceniaBazy(TformMain& okno, const MagazynyOknaGlownego& magazyny)
    : QObject(&okno), okno_(okno), m_(magazyny)
{
    const MenuGlowne& m = okno.Menu();
    connect(m.sbZaznaczZmienione, &QToolButton::clicked, this, &PoleceniaBazy::WczytajZmienione);
    connect(m.sbZnajdz, &QToolButton::clicked, this, &PoleceniaBazy::WybierzZListy);
    connect(m.sbZazGrupe, &QToolButton::clicked, this, &PoleceniaBazy::WybierzZDokumentu);
    connect(m.miZnajdzKodPask, &QAction::triggered, this, &PoleceniaBazy::SzukajPoKodzie);
    connect(m.sbSzukajKodu, &QToolButton::clicked, this, &PoleceniaBazy::SzukajPoKodzie);
    connect(m.miKompaktowanieRejestru, &QAction::triggered, this, &PoleceniaBazy::KompaktujRejestr);
    connect(m.miKonfiguracja, &QAction::triggered, this, &PoleceniaBazy::Konfiguruj);
}

void PoleceniaBazy::PolaczOkna()
{
    const OknaGlownego& o = okno_.Okna();
    const auto unikalne = Qt::UniqueConnection;
    if (o.wyborTowarow)
        connect(o.wyborTowarow, &TformWybTow::DodanoTowar, &okno_, &TformMain::OdswiezListe, unikalne);
    if (o.wyborPaskowy) {
        connect(o.wyborPaskowy, &TformWybPaskowy::DodanoTowar, &okno_, &TformMain::OdswiezListe, unikalne);
        if (o.wyborTowarow)
            connect(o.wyborPaskowy, &TformWybPaskowy::Szukano, o.wyborTowarow, &TformWybTow::PokazWynik, unikalne);
    }
    if (o.wyborDokumentow && o.wyborTowarow)
        connect(o.wyborDokumentow, &TformWybDok::OtwartoTowary, o.wyborTowarow, &TformWybTow::PokazWynik, unikalne);
}

void PoleceniaBazy::PokazWynikPrzegladarki()
{
    if (TformWybTow* przegladarka = okno_.Okna().wyborTowarow.data())
        przegladarka->PokazWynik();
}

// The splash shows the progress; without it (a window set made without the start-up) one of
// its own.
void PoleceniaBazy::WczytajZmienione()
{
    std::unique_ptr<TformSplash> wlasny;
    TformSplash* splash = okno_.Okna().splash.data();
    if (!splash) {
        wlasny = std::make_unique<TformSplash>(m_.srodowisko.locale);
        splash = wlasny.get();
    }
    PostepSplasha postep(*splash);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MagazynyImportu m = m_.import;
    const WynikImportu wynik = CzytajTowary(m, &postep);
    QApplication::restoreOverrideCursor();
    PokazWynikPrzegladarki();
    okno_.OdswiezListe();
    if (wynik.ok && wynik.dodane == 0 && !wynik.pelnaTabela)
        m_.srodowisko.komunikaty.Informacja(TekstyOknaGlownego::BrakZmienionych, &okno_);
}

void PoleceniaBazy::WybierzZListy()
{
    PolaczOkna();
    if (TformWybTow* przegladarka = okno_.Okna().wyborTowarow.data())
        przegladarka->Otworz();
}

void PoleceniaBazy::WybierzZDokumentu()
{
    PolaczOkna();
    TformWybDok* dokumenty = okno_.Okna().wyborDokumentow.data();
    if (!dokumenty)
        return;
    const TformWybDok::Wczytanie wczytanie = dokumenty->WczytajZDokumentow();
    if (!wczytanie.ok)
        return;
    okno_.OdswiezListe();
    if (wczytanie.dodane == 0 && !wczytanie.pelnaTabela)
        m_.srodowisko.komunikaty.Informacja(
            wczytanie.tylkoZmienione ? TekstDokumentowBezZmienionych : TekstDokumentowBezTowarow, &okno_);
}

void PoleceniaBazy::SzukajPoKodzie()
{
    PolaczOkna();
    if (TformWybPaskowy* szukanie = okno_.Okna().wyborPaskowy.data())
        szukanie->SzukajPoKodzie();
}

void PoleceniaBazy::KompaktujRejestr()
{
    if (!m_.srodowisko.komunikaty.PytanieDomyslnieNie(PytanieKompaktowania(), &okno_))
        return;
    OknoPostepu okno(&okno_);
    PostepNaOknie postep(okno, TytulProgramu);
    MagazynyImportu m = m_.import;
    ::KompaktujRejestr(m, &postep, okno_.Okna().wyborTowarow.data());
    PokazWynikPrzegladarki();
}

// "Domyślne" changes the live options even when the window is then cancelled: the list follows.
void PoleceniaBazy::Konfiguruj()
{
    if (TformKonfig* konfiguracja = okno_.Okna().konfiguracja.data())
        konfiguracja->Konfiguruj();
    okno_.UstawZnacznikiKolumn();
    okno_.OdswiezListe();
}
