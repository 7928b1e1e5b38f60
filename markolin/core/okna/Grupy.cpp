/*
 * A modal dialog over the group table, with a header and a row area painted through callbacks. The
 * scroll bar's value is the current group's index, so scrolling, a click on a row and the wheel
 * all move the current group by setting that value. Przygotuj has to run before the dialog is
 * shown: it fills the layout names and the combo box, sorts the table by name and sizes the list.
 * The combo box writes the chosen layout into the current group. Every way out leaves the table in
 * name order, and only Zamknij writes it to the file.
 */
#include "core/okna/Grupy.h"

#include "core/FormatLiczby.h"
#include "core/KrojeGrup.h"
#include "core/RysowanieGrup.h"
#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/WierszeListy.h"
#include "core/okna/PoleRysowania.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int WysokoscOkna = 433;
constexpr int NajmniejszaSzerokosc = 298;
constexpr int WysokoscNaglowka = 17;

const QString PytanieOKompaktowanie = QStringLiteral(
    "Kompaktowanie jest nieodwracalną operacją usuwającą grupy, które nie posiadają przypisanych do siebie towarów "
    "(PLU).\r\nCzy napewno wykonać teraz kompaktowanie?");

QString NieZapisano(const QString& sciezka)
{
    return QStringLiteral("Nie można zapisać pliku \"%1\".\r\nZmiany grup obowiązują do końca pracy programu, ale nie "
                          "zostały zapisane.")
        .arg(QDir::toNativeSeparators(sciezka));
}

// The rows must hold a layout name of 20 characters after x 180; the window is widened for them
// when the list font needs it.
int SzerokoscOkna(int szerokoscPaska)
{
    const QFontMetrics miary(CzcionkaListy());
    // Twenty "W"s, a wide letter, give the room a 20-character name needs, plus 4 pixels.
    const int wiersze = XKrojuGrupy + miary.horizontalAdvance(QString(20, u'W')) + 4;
    // Adds the scroll bar and the 6-pixel layout margin on each side.
    return std::max(NajmniejszaSzerokosc, wiersze + szerokoscPaska + 2 * 6);
}

} // namespace

TformGrupy::TformGrupy(Srodowisko& srodowisko, TBazaGrup& grupy, const KrojeGrup& kroje, QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), grupy_(grupy), kroje_(kroje)
{
    setObjectName(QStringLiteral("formGrupy"));
    setWindowTitle(QStringLiteral("Grupy"));
    // A tool window with only a title and a close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelListy"));
    pbNaglListy = new PoleRysowania(QStringLiteral("pbNaglListy"), panel);
    pbNaglListy->setFixedHeight(WysokoscNaglowka);
    QFont naglowek = font();
    naglowek.setPixelSize(12);
    pbNaglListy->setFont(naglowek);
    pbNaglListy->przyRysowaniu = [this](QPainter& m) {
        RysujNaglowekGrup(m, pbNaglListy->size(), KoloryZPalety(palette()));
    };
    pbOknoListy = new PoleRysowania(QStringLiteral("pbOknoListy"), panel);
    pbOknoListy->setFont(CzcionkaListy());
    pbOknoListy->przyRysowaniu = [this](QPainter& m) { RysujWiersze(m); };
    pbOknoListy->przyNacisnieciu = [this](QMouseEvent& z) { WierszNacisniety(z.position().toPoint().y()); };
    pbOknoListy->przyKolku = [this](QWheelEvent& z) {
        // One notch of 120 units moves three groups; a positive, upward delta lowers the value,
        // towards the first group.
        pasekGrup->setValue(pasekGrup->value() - z.angleDelta().y() / 120 * 3);
    };
    pbOknoListy->przyZmianieRozmiaru = [this] { OdswiezListe(); };
    pasekGrup = new QScrollBar(Qt::Vertical, panel);
    pasekGrup->setObjectName(QStringLiteral("ScrollBar1"));
    // This range holds only until OdswiezListe sets 1..LiczbaGrup.
    pasekGrup->setRange(1, 1);
    pasekGrup->setFocusPolicy(Qt::StrongFocus);
    // The bar's value is the current group, so each change repaints the rows and updates the combo
    // box and the count label.
    connect(pasekGrup, &QScrollBar::valueChanged, this, [this] {
        pbOknoListy->update();
        PokazBiezaca();
    });
    auto* lista = new QGridLayout(panel);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->setSpacing(0);
    lista->addWidget(pbNaglListy, 0, 0);
    lista->addWidget(pbOknoListy, 1, 0);
    lista->addWidget(pasekGrup, 0, 1, 2, 1);

    auto* ramka = new QGroupBox(QStringLiteral("Krój cenówki dla zaznaczonej grupy"), this);
    ramka->setObjectName(QStringLiteral("GroupBox1"));
    cbKrojCenowki = new QComboBox(ramka);
    cbKrojCenowki->setObjectName(QStringLiteral("cbKrojCenowki"));
    cbKrojCenowki->setMaxVisibleItems(16);
    // activated is emitted only when the user chooses an item, not on the setCurrentIndex in
    // PokazBiezaca, so showing a group never writes its layout back.
    connect(cbKrojCenowki, &QComboBox::activated, this, &TformGrupy::KrojWybrany);
    (new QVBoxLayout(ramka))->addWidget(cbKrojCenowki);

    lPluWGrupie = new QLabel(this);
    lPluWGrupie->setObjectName(QStringLiteral("Label1"));
    bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    bZamknij->setObjectName(QStringLiteral("bZamknij"));
    bZamknij->setToolTip(QStringLiteral("Zapisuje ustawienia grup i zamyka okienko"));
    connect(bZamknij, &QPushButton::clicked, this, &TformGrupy::Zamknij);
    auto* dol = new QHBoxLayout;
    dol->addWidget(lPluWGrupie, 1);
    dol->addWidget(bZamknij);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->addWidget(panel, 1);
    uklad->addWidget(ramka);
    uklad->addLayout(dol);
    // The dialog's layout has to exist by now, because UtworzMenu puts the bar into it through
    // layout().
    UtworzMenu(this);
    setFixedSize(SzerokoscOkna(pasekGrup->sizeHint().width()), WysokoscOkna);
}

void TformGrupy::UtworzMenu(QWidget* rodzic)
{
    auto* pasek = new QMenuBar(rodzic);
    pasek->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* narzedzia = pasek->addMenu(QStringLiteral("Narzędzia"));
    miKompaktowanieGrup = narzedzia->addAction(QStringLiteral("Kompaktowanie bazy \"GRUPY\""));
    miKompaktowanieGrup->setObjectName(QStringLiteral("Oczygrupy1"));
    QMenu* widok = pasek->addMenu(QStringLiteral("Widok"));
    miKolejnoscNazwa = widok->addAction(QStringLiteral("Kolejność NAZWA"));
    miKolejnoscNazwa->setObjectName(QStringLiteral("KolejnoNAZWA1"));
    miKolejnoscIlosc = widok->addAction(QStringLiteral("Kolejność ILOŚĆ PLU"));
    miKolejnoscIlosc->setObjectName(QStringLiteral("KolejnoILOPLU1"));
    connect(miKompaktowanieGrup, &QAction::triggered, this, &TformGrupy::Kompaktuj);
    connect(miKolejnoscNazwa, &QAction::triggered, this, &TformGrupy::SortujWedlugNazwy);
    connect(miKolejnoscIlosc, &QAction::triggered, this, &TformGrupy::SortujWedlugIlosci);
    // setMenuBar puts the bar above the layout's contents; a QDialog has no menu bar of its own.
    layout()->setMenuBar(pasek);
}

void TformGrupy::Pokaz()
{
    Przygotuj();
    // exec blocks until the dialog closes; done then sorts the table back into name order.
    exec();
}

void TformGrupy::Przygotuj()
{
    nazwyKrojow_ = NazwyKrojowGrup(kroje_);
    cbKrojCenowki->clear();
    cbKrojCenowki->addItems(PozycjeListyKrojow(kroje_));
    grupy_.SortujGrupyNazwa();
    // Applies the layout now, so pbOknoListy has its real height before OdswiezListe counts the
    // rows that fit.
    layout()->activate();
    // The minimum here is the old range's; setRange in OdswiezListe then clamps the value into the
    // new range, which gives 0 for an empty table.
    pasekGrup->setValue(pasekGrup->minimum());
    OdswiezListe();
}

int TformGrupy::Pozycja() const
{
    return pasekGrup->value();
}

void TformGrupy::done(int wynik)
{
    // Every way of closing goes through done, Escape and the title bar's close button included.
    grupy_.SortujGrupyNazwa();
    QDialog::done(wynik);
}

// Row height, the rows that fit (never more than the groups) and the scroll range: 1..LiczbaGrup,
// or 0..0 for an empty table, which has no current group.
void TformGrupy::OdswiezListe()
{
    const int liczba = grupy_.LiczbaGrup;
    wysokoscWiersza_ = WysokoscWiersza(pbOknoListy->font());
    widoczne_ = WidoczneWiersze(pbOknoListy->height(), wysokoscWiersza_, liczba);
    // With 5 groups the range is 1..5. With none it is 0..0, and the value 0 lies outside
    // 1..LiczbaGrup, so PokazBiezaca clears the label.
    pasekGrup->setRange(liczba > 0 ? 1 : 0, std::max(0, liczba));
    // One page is a screenful, and at least 1 when no row fits.
    pasekGrup->setPageStep(std::max(1, widoczne_));
    cbKrojCenowki->setEnabled(liczba > 0);
    pbNaglListy->update();
    pbOknoListy->update();
    PokazBiezaca();
}

void TformGrupy::PokazBiezaca()
{
    const int pozycja = Pozycja();
    if (pozycja < 1 || pozycja > grupy_.LiczbaGrup) {
        lPluWGrupie->clear();
        return;
    }
    const TGrupa& g = grupy_[pozycja];
    // A layout number outside the combo box's items leaves the combo box's choice as it was.
    if (g.KrojGrupy >= 0 && g.KrojGrupy < cbKrojCenowki->count())
        cbKrojCenowki->setCurrentIndex(g.KrojGrupy);
    lPluWGrupie->setText(QStringLiteral("PLU w Grupie: ")
                    + FormatujLiczbe(QStringLiteral("#,##0"), g.LiczbaPLUGrupy, srodowisko_.locale));
}

void TformGrupy::RysujWiersze(QPainter& m)
{
    const KoloryListy kolory = KoloryZPalety(palette());
    m.fillRect(pbOknoListy->rect(), kolory.okno);
    UkladWierszy u;
    // Worked out again on each paint from the bar's value, so the current row stays centred where
    // it can.
    u.pierwszy = PierwszyWiersz(Pozycja(), widoczne_, pasekGrup->maximum());
    u.biezacy = Pozycja();
    u.widoczne = widoczne_;
    u.wysokoscWiersza = wysokoscWiersza_;
    u.szerokosc = pbOknoListy->width();
    RysujWierszeGrup(m, grupy_, nazwyKrojow_, u, kolory);
}

void TformGrupy::WierszNacisniety(int y)
{
    if (grupy_.LiczbaGrup < 1)
        return;
    // The clicked entry is the top row's entry plus the row offset: top entry 7 with y 40 and rows
    // of 16 pixels gives 9. setValue clamps a click below the last group to the last group.
    pasekGrup->setValue(PierwszyWiersz(Pozycja(), widoczne_, pasekGrup->maximum()) + y / wysokoscWiersza_);
    // With the focus on the bar, the arrow keys then move the current group.
    pasekGrup->setFocus(Qt::MouseFocusReason);
}

void TformGrupy::KrojWybrany(int indeks)
{
    const int pozycja = Pozycja();
    if (pozycja < 1 || pozycja > grupy_.LiczbaGrup || indeks < 0)
        return;
    // The combo box index is the layout number, the same mapping PokazBiezaca uses in the other
    // direction.
    grupy_[pozycja].KrojGrupy = indeks;
    pbOknoListy->update();
}

void TformGrupy::Kompaktuj()
{
    // "Nie" by default: the groups removed cannot be brought back.
    if (srodowisko_.komunikaty.PytanieDomyslnieNie(PytanieOKompaktowanie, this))
        grupy_.KompaktujGrupy();
    // Sorted by name even when compaction was declined; the full refresh is needed because the
    // group count may have changed.
    grupy_.SortujGrupyNazwa();
    OdswiezListe();
}

void TformGrupy::SortujWedlugNazwy()
{
    // The scroll value keeps its number, so the current group becomes whichever group now sorts
    // into that place.
    grupy_.SortujGrupyNazwa();
    pbOknoListy->update();
    PokazBiezaca();
}

void TformGrupy::SortujWedlugIlosci()
{
    grupy_.SortujGrupyIlosc();
    pbOknoListy->update();
    PokazBiezaca();
}

void TformGrupy::Zamknij()
{
    grupy_.SortujGrupyNazwa();
    Srodowisko& s = srodowisko_;
    if (!ZapiszGrupy(s, grupy_))
        s.komunikaty.Blad(NieZapisano(s.katalog.Plik(QStringLiteral("Grupy.cfg"))), this);
    // accept goes through done, which sorts the table again.
    accept();
}
