#include "mainwindow/okna/PoleceniaGlowne.h"

#include "core/Srodowisko.h"
#include "core/TOpcje.h"
#include "core/Zaznaczone.h"
#include "core/okna/fLoadHis.h"
#include "dialogs/okna/Dialogi.h"
#include "dialogs/okna/fEdPLU.h"
#include "layouts/TBazaKrojow.h"
#include "layouts/okna/fWybKroju.h"
#include "mainwindow/IloscCenowek.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/fHistoriaCen.h"
#include "mainwindow/okna/fMain.h"
#include "printing/Drukowanie.h"
#include "printing/ZapisanePdf.h"
#include "printing/okna/fPozycjaStartowa.h"
#include "printing/okna/gwRap.h"

#include <QAction>
#include <QToolButton>

#include <limits>

PoleceniaGlowne::PoleceniaGlowne(TformMain& okno, const MagazynyOknaGlownego& magazyny)
    : QObject(&okno), okno_(okno), m_(magazyny)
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
    connect(m.miOdznaczWydrukowane, &QAction::triggered, this, &PoleceniaGlowne::OdznaczWydrukowane);
    connect(m.miWyczyscListe, &QAction::triggered, this, &PoleceniaGlowne::WyczyscListe);
    connect(m.miSortNazwa, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::Nazwa); });
    connect(m.miSortKod, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::Kod); });
    connect(m.miSortKodPaskowy, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::KodPaskowy); });
    connect(m.miSortGrupa, &QAction::triggered, this, [this] { okno_.SortujWedlug(Kolejnosc::Grupa); });
    connect(m.miZmienIlosc, &QAction::triggered, this, &PoleceniaGlowne::ZmienIlosc);
    connect(m.miKursEuro, &QAction::triggered, this, &PoleceniaGlowne::ZmienKursEuro);
    connect(m.miEdytuj, &QAction::triggered, this, &PoleceniaGlowne::Edytuj);
    connect(m.sbEdycjaPlu, &QToolButton::clicked, this, &PoleceniaGlowne::Edytuj);
    connect(m.miHistoriaCen, &QAction::triggered, this, &PoleceniaGlowne::PokazHistorieCen);
}

void PoleceniaGlowne::ZapamietajZaznaczoneJako()
{
    WyborPliku wybor;
    wybor.tytul = TekstyOknaGlownego::ZapamietajZaznaczoneJako;
    wybor.katalog = m_.srodowisko.katalog.Sciezka();
    wybor.filtr = TekstyOknaGlownego::FiltrZaznaczonych;
    wybor.wlasciciel = &okno_;
    const QString wybrana = m_.srodowisko.komunikaty.WybierzPlikDoZapisu(wybor);
    if (wybrana.isEmpty())
        return;
    const QString sciezka = NazwaPlikuZaz(wybrana);
    if (!ZapiszZaznaczone(m_.srodowisko, sciezka, m_.produkty, RodzajKluczaZOpcji(m_.opcje)))
        return;
    m_.biezacyPlikZaz = sciezka;
    okno_.Menu().miZapamietajZaz->setEnabled(true);
}

void PoleceniaGlowne::ZapamietajZaznaczone()
{
    if (m_.biezacyPlikZaz.isEmpty())
        return;
    // A failure shows its own box.
    ZapiszZaznaczone(m_.srodowisko, m_.biezacyPlikZaz, m_.produkty, RodzajKluczaZOpcji(m_.opcje));
}

void PoleceniaGlowne::WczytajZaznaczone()
{
    WyborPliku wybor;
    wybor.tytul = TekstyOknaGlownego::WczytajZaznaczone;
    wybor.katalog = m_.srodowisko.katalog.Sciezka();
    wybor.filtr = TekstyOknaGlownego::FiltrZaznaczonych;
    wybor.wlasciciel = &okno_;
    const QString sciezka = m_.srodowisko.komunikaty.WybierzPlikDoOdczytu(wybor);
    if (sciezka.isEmpty())
        return;
    if (::WczytajZaznaczone(m_.srodowisko, sciezka, m_.produkty, RodzajKluczaZOpcji(m_.opcje))) {
        m_.biezacyPlikZaz = sciezka;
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
    TfRaport* raport = okno_.Okna().raport;
    if (!raport)
        return;
    UstawieniaDrukowania ustawienia;
    ustawienia.podglad = podglad;
    ustawienia.wgKrojow = true;
    ustawienia.wybierzPozycje = [this](const TKrojCenowki& kroj, int numer, int pozycja) {
        return WybierzPozycje(kroj, numer, pozycja);
    };
    ustawienia.okno = &okno_;
    DrukujIZglos(*raport, ustawienia);
}

// The request, then one word of the PDF files it wrote (the preview tells of its own).
void PoleceniaGlowne::DrukujIZglos(TfRaport& raport, const UstawieniaDrukowania& ustawienia)
{
    const qsizetype przed = raport.PlikiPdf().size();
    DrukujCenowki(m_.wydruk, raport, ustawienia);
    okno_.PoliczCenowki();
    if (!ustawienia.podglad)
        ZglosZapisanePdf(m_.srodowisko.komunikaty, raport.PlikiPdf().mid(przed), &okno_);
}

// The start position window for a job of layout `numer` on the printer of the options.
std::optional<int> PoleceniaGlowne::WybierzPozycje(const TKrojCenowki& kroj, int numer, int pozycja)
{
    return WybierzPozycjeStartowa(m_.srodowisko.katalog, kroj, numer, m_.opcje.Drukarka, pozycja, &okno_);
}

// One layout for every marked product: the picker opens on the default layout, and prints or
// previews with the layout chosen; nothing happens when it is cancelled.
void PoleceniaGlowne::DrukujWybranymKrojem()
{
    TformWyborKroju* wybor = okno_.Okna().wyborKroju;
    TfRaport* raport = okno_.Okna().raport;
    if (!raport || !wybor)
        return;
    const auto wyborPozycji = [this](int numer, int pozycja) {
        return WybierzPozycje(m_.kroje.Kroj(numer), numer, pozycja);
    };
    const std::optional<WyborKroju> krojWybrany =
        wybor->WybierzKroj(TekstyOknaGlownego::Drukuj, m_.kroje.krojDomyslny, wyborPozycji);
    if (!krojWybrany)
        return;
    UstawieniaDrukowania ustawienia;
    ustawienia.podglad = krojWybrany->podglad;
    ustawienia.wgKrojow = false;
    ustawienia.numerKroju = krojWybrany->numer;
    ustawienia.pozycja = krojWybrany->pozycja;
    ustawienia.wybierzPozycje = [this](const TKrojCenowki& kroj, int numer, int pozycja) {
        return WybierzPozycje(kroj, numer, pozycja);
    };
    ustawienia.okno = &okno_;
    DrukujIZglos(*raport, ustawienia);
}

void PoleceniaGlowne::OdznaczWydrukowane()
{
    if (!::OdznaczWydrukowane(m_.produkty))
        m_.srodowisko.komunikaty.Informacja(TekstyOknaGlownego::BrakWydrukowanych, &okno_);
    okno_.OdswiezListe();
}

// Loads append: this is the way to start over. A list read from a history is one no more.
void PoleceniaGlowne::WyczyscListe()
{
    if (!m_.srodowisko.komunikaty.PytanieDomyslnieNie(TekstyOknaGlownego::PytanieWyczyscListe, &okno_))
        return;
    m_.produkty.Wyczysc();
    m_.produkty.ZHistorii = false;
    okno_.OdswiezListe();
}

void PoleceniaGlowne::ZmienIlosc()
{
    const tPLU* produkt = okno_.BiezacyProdukt();
    if (!produkt)
        return;
    QString tekst = QString::number(produkt->IloscDoDruku);
    // The dialog keeps the number within its check values: all that a product can hold.
    if (WprowadzCalkowita(m_.srodowisko, &okno_, TytulProgramu, TekstyOknaGlownego::IloscCenowek, tekst, 300,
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
        m_.srodowisko.komunikaty.Blad(TekstyOknaGlownego::IloscPozaZakresem(tekst), &okno_);
        return;
    case ZmianaIlosci::Zmieniona:
        break;
    }
    okno_.PoliczCenowki();
    okno_.PokazBiezacy();
    if (m_.produkty.LiczbaCenowek > ProgOstrzezeniaWydruku)
        m_.srodowisko.komunikaty.Informacja(TekstOstrzezeniaWydruku(m_.produkty.LiczbaCenowek));
}

// The rate lives in the options in memory; it reaches Opcje.cfg with the configuration's next OK.
void PoleceniaGlowne::ZmienKursEuro()
{
    double kurs = m_.opcje.KursEuro;
    using namespace TekstyOknaGlownego;
    if (WprowadzLiczbe(m_.srodowisko, &okno_, KursEuro, ZlotychZa1Euro, kurs, 200, true, false, WzorzecKursu,
                       NajwiekszyKursEuro, 0)
        != WynikDialogu::OK)
        return;
    m_.opcje.KursEuro = kurs;
    okno_.PokazBiezacy();
}

void PoleceniaGlowne::Edytuj()
{
    tPLU* produkt = okno_.BiezacyProdukt();
    TformEdycjaPLU* edycja = okno_.Okna().edycja.data();
    if (produkt && edycja && edycja->EdytujPLU(*produkt))
        okno_.PokazBiezacy();
}

void PoleceniaGlowne::PokazHistorieCen()
{
    const tPLU* produkt = okno_.BiezacyProdukt();
    if (TformHistoriaCen* historia = okno_.Okna().historiaCen.data(); produkt && historia)
        historia->Pokaz(*produkt);
}
