#include "mainwindow/okna/PoleceniaGlowne.h"

#include "core/Zaznaczone.h"
#include "core/okna/fLoadHis.h"
#include "dialogs/okna/Dialogi.h"
#include "dialogs/okna/fEdPLU.h"
#include "layouts/okna/fWybKroju.h"
#include "mainwindow/IloscCenowek.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/fMain.h"
#include "printing/Drukowanie.h"
#include "program/TProgram.h"

#include <QAction>
#include <QToolButton>

#include <limits>

PoleceniaGlowne::PoleceniaGlowne(TformMain& okno, TProgram& program) : QObject(&okno), okno_(okno), program_(program)
{
    const MenuGlowne& m = okno.Menu();
    connect(m.miZapamietajZazJako, &QAction::triggered, this, &PoleceniaGlowne::ZapamietajZaznaczoneJako);
    connect(m.miZapamietajZaz, &QAction::triggered, this, &PoleceniaGlowne::ZapamietajZaznaczone);
    connect(m.miWczytajZaznaczone, &QAction::triggered, this, &PoleceniaGlowne::WczytajZaznaczone);
    connect(m.miWczytajHistorie, &QAction::triggered, this, &PoleceniaGlowne::WczytajHistorie);
    connect(m.miDrukujAuto, &QAction::triggered, this, [this] { Drukuj(false); });
    connect(m.sbDrukujauto, &QToolButton::clicked, this, [this] { Drukuj(false); });
    connect(m.miPodgladDrukuAuto, &QAction::triggered, this, [this] { Drukuj(true); });
    connect(m.miDrukuj, &QAction::triggered, this, &PoleceniaGlowne::DrukujWybranymKrojem);
    connect(m.miSortNazwa, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::Nazwa); });
    connect(m.miSortKod, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::Kod); });
    connect(m.miSortKodPaskowy, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::KodPaskowy); });
    connect(m.miSortGrupa, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::Grupa); });
    connect(m.Zmieilocenwek1, &QAction::triggered, this, &PoleceniaGlowne::ZmienIlosc);
    connect(m.miKursEuro, &QAction::triggered, this, &PoleceniaGlowne::ZmienKursEuro);
    connect(m.miEdytuj, &QAction::triggered, this, &PoleceniaGlowne::Edytuj);
    connect(m.sbEdycjaPlu, &QToolButton::clicked, this, &PoleceniaGlowne::Edytuj);
}

void PoleceniaGlowne::ZapamietajZaznaczoneJako()
{
    WyborPliku wybor;
    wybor.tytul = TekstyOknaGlownego::ZapamietajZaznaczoneJako;
    wybor.katalog = program_.srodowisko.katalog.Sciezka();
    wybor.filtr = TekstyOknaGlownego::FiltrZaznaczonych;
    wybor.wlasciciel = &okno_;
    const QString wybrana = program_.srodowisko.komunikaty.WybierzPlikDoZapisu(wybor);
    if (wybrana.isEmpty())
        return;
    const QString sciezka = NazwaPlikuZaz(wybrana);
    if (!ZapiszZaznaczone(program_.srodowisko, sciezka, program_.BazaPLU, RodzajKluczaZOpcji(program_.Opcje)))
        return;
    program_.BiezacyPlikZaz = sciezka;
    okno_.Menu().miZapamietajZaz->setEnabled(true);
}

void PoleceniaGlowne::ZapamietajZaznaczone()
{
    if (program_.BiezacyPlikZaz.isEmpty())
        return;
    [[maybe_unused]] const bool zapisane = ZapiszZaznaczone(program_.srodowisko, program_.BiezacyPlikZaz,
                                                            program_.BazaPLU, RodzajKluczaZOpcji(program_.Opcje));
}

void PoleceniaGlowne::WczytajZaznaczone()
{
    WyborPliku wybor;
    wybor.tytul = TekstyOknaGlownego::WczytajZaznaczone;
    wybor.katalog = program_.srodowisko.katalog.Sciezka();
    wybor.filtr = TekstyOknaGlownego::FiltrZaznaczonych;
    wybor.wlasciciel = &okno_;
    const QString sciezka = program_.srodowisko.komunikaty.WybierzPlikDoOdczytu(wybor);
    if (sciezka.isEmpty())
        return;
    if (::WczytajZaznaczone(program_.srodowisko, sciezka, program_.BazaPLU, RodzajKluczaZOpcji(program_.Opcje))) {
        program_.BiezacyPlikZaz = sciezka;
        okno_.Menu().miZapamietajZaz->setEnabled(true);
    }
    // Reading sorted the table by its keys, even when the file could not be read: the list shows
    // it in name order again.
    okno_.SortujWedlug(Kolejnosc::Nazwa);
    okno_.PoliczCenowki();
    okno_.PokazBiezacy();
}

void PoleceniaGlowne::WczytajHistorie()
{
    TformWyborHistori* historia = okno_.Okna().historia.data();
    if (historia && historia->Wybierz())
        okno_.OdswiezListe();
}

void PoleceniaGlowne::Drukuj(bool podglad)
{
    if (!program_.Raport)
        return;
    UstawieniaDrukowania ustawienia;
    ustawienia.podglad = podglad;
    ustawienia.wgKrojow = true;
    ustawienia.okno = &okno_;
    DrukujCenowki(program_.DoWydruku(), *program_.Raport, ustawienia);
    okno_.PoliczCenowki();
}

// One layout for every marked product: the picker opens on the default layout, and prints or
// previews with the layout chosen; nothing happens when it is cancelled.
void PoleceniaGlowne::DrukujWybranymKrojem()
{
    TformWyborKroju* wybor = okno_.Okna().wyborKroju;
    if (!program_.Raport || !wybor)
        return;
    const std::optional<WyborKroju> krojWybrany =
        wybor->WybierzKroj(TekstyOknaGlownego::Drukuj, program_.BazaKrojow.krojDomyslny);
    if (!krojWybrany)
        return;
    UstawieniaDrukowania ustawienia;
    ustawienia.podglad = krojWybrany->podglad;
    ustawienia.wgKrojow = false;
    ustawienia.numerKroju = krojWybrany->numer;
    ustawienia.okno = &okno_;
    DrukujCenowki(program_.DoWydruku(), *program_.Raport, ustawienia);
    okno_.PoliczCenowki();
}

void PoleceniaGlowne::ZmienIlosc()
{
    const tPLU* produkt = okno_.BiezacyProdukt();
    if (!produkt)
        return;
    QString tekst = QString::number(produkt->IloscDoDruku);
    // The dialog keeps the number within its check values: all that a product can hold.
    if (WprowadzCalkowita(program_.srodowisko, &okno_, TytulProgramu, TekstyOknaGlownego::IloscCenowek, tekst, 300,
                          true, false, 0, std::numeric_limits<std::uint16_t>::max())
        == WynikDialogu::OK)
        UstawIlosc(tekst);
}

void PoleceniaGlowne::UstawIlosc(const QString& tekst)
{
    tPLU* produkt = okno_.BiezacyProdukt();
    if (!produkt)
        return;
    switch (ZmienIloscCenowek(*produkt, tekst)) {
    case ZmianaIlosci::NieLiczba:
        return;
    case ZmianaIlosci::PozaZakresem:
        program_.srodowisko.komunikaty.Blad(TekstyOknaGlownego::IloscPozaZakresem(tekst), &okno_);
        return;
    case ZmianaIlosci::Zmieniona:
        break;
    }
    okno_.PoliczCenowki();
    okno_.PokazBiezacy();
    if (program_.BazaPLU.LiczbaCenowek > ProgOstrzezeniaWydruku)
        program_.srodowisko.komunikaty.Informacja(TekstOstrzezeniaWydruku(program_.BazaPLU.LiczbaCenowek));
}

// The rate lives in the options in memory; it reaches Opcje.cfg with the configuration's next OK.
void PoleceniaGlowne::ZmienKursEuro()
{
    double kurs = program_.Opcje.KursEuro;
    using namespace TekstyOknaGlownego;
    if (WprowadzLiczbe(program_.srodowisko, &okno_, KursEuro, ZlotychZa1Euro, kurs, 200, true, false, WzorzecKursu,
                       NajwiekszyKursEuro, 0)
        != WynikDialogu::OK)
        return;
    program_.Opcje.KursEuro = kurs;
    okno_.PokazBiezacy();
}

void PoleceniaGlowne::Edytuj()
{
    tPLU* produkt = okno_.BiezacyProdukt();
    TformEdycjaPLU* edycja = okno_.Okna().edycja.data();
    if (produkt && edycja && edycja->EdytujPLU(*produkt))
        okno_.PokazBiezacy();
}
