/*
 * Wires the service and help commands to their windows and to the text-file export and import of
 * the product table. Window commands fetch their window from the main window at each click and do
 * nothing when it is missing. The calibration dialog is built anew on each call. The barcode
 * export asks for a suffix and writes to a path derived from the working folder. The name import
 * asks for a file and reads names into the product table. Both report failures through the
 * environment's message service.
 */
#include "mainwindow/okna/PoleceniaSerwisowe.h"

#include "core/Srodowisko.h"
#include "core/TOpcje.h"
#include "core/okna/Grupy.h"
#include "devices/okna/sprawdz.h"
#include "dialogs/okna/Dialogi.h"
#include "layouts/okna/fKrojeCen.h"
#include "mainwindow/PlikiTekstowe.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/fInfo.h"
#include "mainwindow/okna/fMain.h"
#include "printing/okna/fKalibracjaDrukarki.h"

#include <QAction>
#include <QDir>

PoleceniaSerwisowe::PoleceniaSerwisowe(TformMain& okno, const MagazynyOknaGlownego& magazyny)
    : QObject(&okno), okno_(okno), m_(magazyny)
{
    const MenuGlowne& m = okno.Menu();
    connect(m.miKrojeCenowek, &QAction::triggered, this, &PoleceniaSerwisowe::PokazKroje);
    connect(m.miGrupy, &QAction::triggered, this, &PoleceniaSerwisowe::PokazGrupy);
    connect(m.miKalibracjaDrukarki, &QAction::triggered, this, &PoleceniaSerwisowe::PokazKalibracje);
    connect(m.miInformacje, &QAction::triggered, this, &PoleceniaSerwisowe::PokazInformacje);
    connect(m.miWczytajNazwyTXT, &QAction::triggered, this, &PoleceniaSerwisowe::WczytajNazwy);
    // qOverload<> picks the parameterless ZapiszKody, the one that asks for the suffix before
    // writing.
    connect(m.miZapisKodowdoTxt, &QAction::triggered, this, qOverload<>(&PoleceniaSerwisowe::ZapiszKody));
    // The checker commands go straight to the checker window's own handlers when that window
    // exists.
    connect(m.miTransmisjaSprawdzarek, &QAction::triggered, this, [this] {
        if (TformSprawdzarka* sprawdzarka = okno_.Okna().sprawdzarka.data())
            sprawdzarka->miTransmisjaSprawdzarekClick();
    });
    connect(m.miWyrownajSprawdzarki, &QAction::triggered, this, [this] {
        if (TformSprawdzarka* sprawdzarka = okno_.Okna().sprawdzarka.data())
            sprawdzarka->miWyrownajSprawdzarkiClick();
    });
}

void PoleceniaSerwisowe::PokazGrupy()
{
    if (TformGrupy* grupy = okno_.Okna().grupy.data())
        grupy->Pokaz();
}

// The layouts may change there (names, layouts in use): the list shows them anew afterwards.
void PoleceniaSerwisowe::PokazKroje()
{
    if (TformKrojeCenowek* kroje = okno_.Okna().krojeCenowek) {
        kroje->OtworzKroje();
        okno_.OdswiezListe();
    }
}

// On the options' printer first.
void PoleceniaSerwisowe::PokazKalibracje()
{
    // Modal; the dialog lives only for the exec call, on the options' printer.
    fKalibracjaDrukarki okno(m_.srodowisko, m_.opcje.Drukarka, &okno_);
    okno.exec();
}

void PoleceniaSerwisowe::PokazInformacje()
{
    if (TformInfo* info = okno_.Okna().info.data())
        info->Pokaz();
}

// The suffix after every barcode; a cancelled question exports with none.
void PoleceniaSerwisowe::ZapiszKody()
{
    QString przyrostek;
    if (WprowadzTekst(m_.srodowisko, &okno_, TytulProgramu, TekstyOknaGlownego::CiagPoKodzie, przyrostek, 100,
                      false, false, 100, 0)
        != WynikDialogu::OK)
        przyrostek.clear();
    ZapiszKody(przyrostek);
}

void PoleceniaSerwisowe::ZapiszKody(const QString& przyrostek)
{
    // A failure shows the native-separator path with the writer's own description; a success shows
    // nothing.
    const QString sciezka = SciezkaKodowTxt(m_.srodowisko.katalog);
    const WynikPlikuTekstowego wynik = ZapiszKodyDoTxt(sciezka, m_.produkty, przyrostek);
    if (!wynik.udany)
        m_.srodowisko.komunikaty.Blad(
            TekstyOknaGlownego::NieMoznaZapisac(QDir::toNativeSeparators(sciezka), wynik.opis), &okno_);
}

void PoleceniaSerwisowe::WczytajNazwy()
{
    WyborPliku wybor;
    wybor.tytul = TekstyOknaGlownego::WczytajNazwyZTxt;
    wybor.katalog = m_.srodowisko.katalog.Sciezka();
    wybor.wlasciciel = &okno_;
    const QString sciezka = m_.srodowisko.komunikaty.WybierzPlikDoOdczytu(wybor);
    // An empty path means the file choice was cancelled: nothing is read.
    if (sciezka.isEmpty())
        return;
    const WynikPlikuTekstowego wynik = WczytajNazwyZTxt(sciezka, m_.produkty);
    Komunikaty& k = m_.srodowisko.komunikaty;
    if (!wynik.udany) {
        k.Blad(TekstyOknaGlownego::NieMoznaOdczytac(QDir::toNativeSeparators(sciezka), wynik.opis), &okno_);
        return;
    }
    // The list is refreshed only after a successful read. If the file held more names than were
    // read (for example wPliku 120, wczytane 100), an information message with both counts
    // follows.
    okno_.OdswiezListe();
    if (wynik.wPliku > wynik.wczytane)
        k.Informacja(TekstyOknaGlownego::ZaDuzoNazw(wynik.wczytane, wynik.wPliku), &okno_);
}
