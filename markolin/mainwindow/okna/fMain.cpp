/*
 * Assembles the main window: the menu bar, the product list WidokListy, the details panel
 * PanelOpisu, and a bottom bar with the current position and the count of labels to print. Signals
 * tie them together. A position change updates the position label and the current product's
 * details, with its reduction from the price log. A header click sorts, typing in the quick search
 * box moves the position, and a size change refreshes the list. The four command objects are
 * created once the widgets and connections exist, and the constructor ends with a first
 * OdswiezListe.
 */
#include "mainwindow/okna/fMain.h"

#include "core/FormatLiczby.h"
#include "core/Srodowisko.h"
#include "core/okna/Grupy.h"
#include "core/okna/Wysrodkuj.h"
#include "core/okna/fLoadHis.h"
#include "dialogs/okna/fEdPLU.h"
#include "mainwindow/OpisTowaru.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/PanelOpisu.h"
#include "mainwindow/okna/PoleceniaBazy.h"
#include "mainwindow/okna/PoleceniaGlowne.h"
#include "mainwindow/okna/PoleceniaSchematow.h"
#include "mainwindow/okna/PoleceniaSerwisowe.h"
#include "mainwindow/okna/WidokListy.h"
#include "mainwindow/okna/fInfo.h"
#include "printing/EtykietyWydruku.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The hourglass while the table is sorted, and the normal cursor again however the sort ends.
class Klepsydra {
public:
    // The override cursor is pushed here and popped in the destructor, so any way out of the
    // enclosing scope restores the cursor. Copying is deleted so one push is never popped twice.
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

// A label whose objectName is the given Latin-1 name, owned by `rodzic`.
QLabel* Etykieta(const QString& tekst, const char* nazwa, QWidget* rodzic)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    return etykieta;
}

// A value label as wide as the longest value it can show.
void MiejsceNa(QLabel* etykieta, const QString& najdluzszy)
{
    // Four pixels beyond the text's advance, so the value label keeps its width as its value
    // changes.
    etykieta->setMinimumWidth(QFontMetrics(etykieta->font()).horizontalAdvance(najdluzszy) + 4);
}

} // namespace

// magazyny_ is declared before menu_, so it is initialised first, before UtworzMenuGlowne receives
// the window.
TformMain::TformMain(const MagazynyOknaGlownego& magazyny, QWidget* parent)
    : QMainWindow(parent), magazyny_(magazyny), menu_(UtworzMenuGlowne(*this))
{
    setObjectName(QStringLiteral("formMain"));
    auto* srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("pGlowny"));
    setCentralWidget(srodek);

    panelListy = new WidokListy(magazyny_.produkty, magazyny_.opcje, magazyny_.srodowisko.locale, srodek);
    // The list is given the menu's search box; SzukajSzybko is connected to the same box below.
    panelListy->UstawPoleSzukania(*menu_.eSzybkieSzuk);
    panelOpisu_ = new PanelOpisu(srodek);

    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    uklad->addWidget(menu_.cbMenu);
    uklad->addWidget(panelListy, 1);
    uklad->addWidget(panelOpisu_);
    // Must follow the creation of `uklad`: the bottom panel is appended through srodek's layout,
    // which it casts to QVBoxLayout.
    UtworzDolnyPanel(srodek);

    connect(panelListy, &WidokListy::PozycjaZmieniona, this, &TformMain::PozycjaZmieniona);
    connect(panelListy, &WidokListy::ZmienionoRozmiar, this, &TformMain::RozmiarZmieniony);
    connect(panelListy, &WidokListy::KliknietoTytul, this, &TformMain::SortujWedlug);
    connect(menu_.eSzybkieSzuk, &QLineEdit::textEdited, this, &TformMain::SzukajSzybko);
    // The panel's history request triggers the menu action, so it runs the same command as the
    // menu item.
    connect(panelOpisu_, &PanelOpisu::PokazHistorieCen, menu_.miHistoriaCen, &QAction::trigger);
    // Created after the menu, the list and the connections, which the commands can reach through
    // Menu() and Lista().
    polecenia_ = std::make_unique<PoleceniaGlowne>(*this, magazyny_);
    serwis_ = std::make_unique<PoleceniaSerwisowe>(*this, magazyny_);
    baza_ = std::make_unique<PoleceniaBazy>(*this, magazyny_);
    schematy_ = std::make_unique<PoleceniaSchematow>(*this);

    resize(860, 640);
    Wysrodkuj(*this);
    // The first fill of the rows, which also counts the labels to print.
    OdswiezListe();
}

TformMain::~TformMain() = default;

void TformMain::UtworzDolnyPanel(QWidget* rodzic)
{
    using namespace TekstyOknaGlownego;
    auto* pDol = new QWidget(rodzic);
    pDol->setObjectName(QStringLiteral("pDol"));
    lAktualnyElement = Etykieta(QString(), "lAktualnyElement", pDol);
    lCenDoDruku = Etykieta(QString(), "lCenDoDruku", pDol);
    for (QLabel* wartosc : {lAktualnyElement, lCenDoDruku}) {
        QFont pogrubiona = wartosc->font();
        pogrubiona.setBold(true);
        wartosc->setFont(pogrubiona);
    }
    // Room is reserved for these sample texts so the bottom bar keeps its width as the figures
    // change.
    MiejsceNa(lAktualnyElement, QStringLiteral("30000 / 30000"));
    MiejsceNa(lCenDoDruku, FormatujLiczbe(WzorzecIlosci, 30000.0 * 65535, magazyny_.srodowisko.locale));

    auto* uklad = new QHBoxLayout(pDol);
    uklad->setContentsMargins(6, 2, 6, 4);
    uklad->addWidget(Etykieta(AktualnyElement, "lAktualnyElementOpis", pDol));
    uklad->addWidget(lAktualnyElement);
    uklad->addSpacing(24);
    uklad->addWidget(Etykieta(CenowekDoWydrukowania, "lCenDoDrukuOpis", pDol));
    uklad->addWidget(lCenDoDruku);
    uklad->addStretch();
    // Relies on srodek's layout being the QVBoxLayout set in the constructor.
    static_cast<QVBoxLayout*>(rodzic->layout())->addWidget(pDol);
}

void TformMain::UstawZnacznikiKolumn()
{
    panelListy->UstawZnacznikiKolumn();
}

void TformMain::OdswiezListe()
{
    panelListy->OdswiezListe();
    PoliczCenowki();
}

void TformMain::SortujWedlug(Kolejnosc kolejnosc)
{
    // The hourglass stays until the function returns, covering the sort and the label update.
    const Klepsydra klepsydra;
    const std::pair<Kolejnosc, QAction*> pozycje[] = {{Kolejnosc::Nazwa, menu_.miSortNazwa},
                                                      {Kolejnosc::Kod, menu_.miSortKod},
                                                      {Kolejnosc::KodPaskowy, menu_.miSortKodPaskowy},
                                                      {Kolejnosc::Grupa, menu_.miSortGrupa}};
    // Only the item for the chosen order is checked here.
    for (const auto& [k, akcja] : pozycje)
        if (k == kolejnosc)
            akcja->setChecked(true);
    panelListy->Sortuj(kolejnosc);
    menu_.lSzybkieSzuk->setText(TekstSzukania(kolejnosc));
}

void TformMain::SzukajSzybko(const QString& tekst)
{
    // Nothing matches: the optional is empty and the position stays where it was.
    if (const auto pozycja = SzukajWListy(magazyny_.produkty, panelListy->KolejnoscListy(), tekst))
        panelListy->UstawPozycje(*pozycja);
}

void TformMain::PoliczCenowki()
{
    magazyny_.produkty.PoliczCenowki();
    // The count is recomputed in the stores before it is shown.
    lCenDoDruku->setText(FormatujLiczbe(TekstyOknaGlownego::WzorzecIlosci, magazyny_.produkty.LiczbaCenowek,
                                        magazyny_.srodowisko.locale));
}

void TformMain::PokazBiezacy()
{
    // The rows are redrawn, then the position label and the details are refreshed as for a
    // position change.
    panelListy->Przerysuj();
    PozycjaZmieniona(Pozycja());
}

int TformMain::Pozycja() const
{
    return panelListy->Pozycja();
}

tPLU* TformMain::BiezacyProdukt() const
{
    const int pozycja = Pozycja();
    // Positions count from 1. An empty table has LiczbaPLU 0, so its position 1 falls outside the
    // range and gives nullptr.
    if (pozycja < 1 || pozycja > magazyny_.produkty.LiczbaPLU)
        return nullptr;
    return &magazyny_.produkty[pozycja];
}

void TformMain::PozycjaZmieniona(int pozycja)
{
    // For example "3 / 120" for the third of 120 products.
    lAktualnyElement->setText(QStringLiteral("%1 / %2").arg(pozycja).arg(magazyny_.produkty.LiczbaPLU));
    // An empty table keeps the last product shown.
    if (const tPLU* produkt = BiezacyProdukt())
        panelOpisu_->Pokaz(OpiszTowar(*produkt, magazyny_.kroje, magazyny_.opcje, magazyny_.srodowisko.locale,
                                      ObnizkaProduktu(*produkt)));
}

std::optional<Obnizka> TformMain::ObnizkaProduktu(const tPLU& produkt) const
{
    const QString& klucz = EtykietyWydruku::KluczObnizki(produkt, magazyny_.opcje);
    // Without a reduction source or with an empty key, nothing is looked up.
    if (!magazyny_.wydruk.obnizki || klucz.isEmpty())
        return std::nullopt;
    // A one-element span over the key; the reply is searched for the same key, and a key missing
    // from it gives no reduction.
    const QHash<QString, Obnizka> obnizki = magazyny_.wydruk.obnizki(std::span(&klucz, 1));
    const auto obnizka = obnizki.constFind(klucz);
    return obnizka == obnizki.cend() ? std::nullopt : std::optional(*obnizka);
}

void TformMain::RozmiarZmieniony()
{
    // While koniecPoSchemacie is set, size changes do not refresh the list.
    if (!magazyny_.koniecPoSchemacie)
        OdswiezListe();
}
