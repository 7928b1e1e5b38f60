/*
 * Builds the main window's product list from a hand-drawn header, hand-drawn rows and a vertical
 * scroll bar whose value, counted from 1, is the current product. The PoleRysowania callbacks
 * route painting and mouse events here. Header and rows are drawn from ekran_, the screen-pixel
 * copy of the column options, which Przerysuj recomputes before each repaint. The pop-up writes
 * column visibility into the options. A header drag moves a column, and a release without movement
 * asks for a sort. A search box keeps the focus and forwards scroll keys to the bar.
 */
#include "mainwindow/okna/WidokListy.h"

#include "core/TBazaPLU.h"
#include "core/WierszeListy.h"
#include "core/okna/PoleRysowania.h"
#include "mainwindow/KolumnyListy.h"
#include "mainwindow/RysowanieListy.h"
#include "wspolne/JednostkiDialogu.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

// Header height in design pixels, converted by jednostki_ in the constructor.
constexpr int WysokoscNaglowka = 17;
// Rows scrolled per wheel notch of 120 angleDelta units.
constexpr int WierszyNaKrokKolka = 3;

struct PozycjaMenuKolumn {
    const char* nazwa;
    const char* tekst; // UTF-8
    TKolumna kolumna;
};

// The pop-up's items in its order.
constexpr PozycjaMenuKolumn MenuKolumn[] = {
    {"pmiNazwa", "Nazwa", TKolumna::Nazwa},
    {"pmiKod", "Kod", TKolumna::Kod},
    {"pmiKodPaskowy", "Kod paskowy", TKolumna::KodPaskowy},
    {"pmiCena1", "Cena 1", TKolumna::Cena1},
    {"pmiCena2", "Cena 2", TKolumna::Cena2},
    {"pmiCena3", "Cena 3", TKolumna::Cena3},
    {"pmiCena4", "Cena 4", TKolumna::Cena4},
    {"pmiGrupa", "Grupa", TKolumna::Grupa},
    {"pmiJednostka", "Jednostka", TKolumna::Jednostka},
    {"pmiJednostkaCala", "Jednostka całkowita", TKolumna::JednostkaCala},
    {"pmiStanMag", "Stan magazynowy", TKolumna::StanMag},
};

// The header's titles in a plain face small enough for its 17 pixels (design pixels, as the
// list's font and the columns' positions are).
QFont CzcionkaNaglowka(QFont czcionka, const JednostkiDialogu& j)
{
    czcionka.setPixelSize(j.ZProjektuY(12));
    return czcionka;
}

// The shared list font, with its pixel size converted from design pixels to screen pixels.
QFont CzcionkaWierszy(const JednostkiDialogu& j)
{
    QFont czcionka = CzcionkaListy();
    czcionka.setPixelSize(j.ZProjektuY(czcionka.pixelSize()));
    return czcionka;
}

// The keys the search box passes on to the scroll bar.
bool KlawiszListy(int klawisz)
{
    switch (klawisz) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Enter and the arrows belong to the list alone; the other keys move the box's caret as well.
bool TylkoDlaListy(int klawisz)
{
    return klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter || klawisz == Qt::Key_Up || klawisz == Qt::Key_Down;
}

} // namespace

// jednostki_ is built from the widget's font, and every design-pixel conversion below goes through
// it.
WidokListy::WidokListy(TBazaPLU& produkty, TOpcje& opcje, const QLocale& locale, QWidget* rodzic)
    : QWidget(rodzic), produkty_(produkty), opcje_(opcje), locale_(locale),
      jednostki_(font())
{
    setObjectName(QStringLiteral("panelListy"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    pbNaglListy = new PoleRysowania(QStringLiteral("pbNaglListy"), this);
    pbNaglListy->setFixedHeight(jednostki_.ZProjektuY(WysokoscNaglowka));
    pbNaglListy->setFont(CzcionkaNaglowka(font(), jednostki_));
    pbNaglListy->setContextMenuPolicy(Qt::CustomContextMenu);
    pbNaglListy->przyRysowaniu = [this](QPainter& m) { RysujNaglowek(m); };
    pbNaglListy->przyNacisnieciu = [this](QMouseEvent& z) { NaglowekNacisniety(z); };
    pbNaglListy->przyRuchu = [this](QMouseEvent& z) { NaglowekRuch(z); };
    pbNaglListy->przyZwolnieniu = [this](QMouseEvent& z) { NaglowekZwolniony(z); };

    pbOknoListy = new PoleRysowania(QStringLiteral("pbOknoListy"), this);
    pbOknoListy->setFont(CzcionkaWierszy(jednostki_));
    pbOknoListy->przyRysowaniu = [this](QPainter& m) { RysujWiersze(m); };
    pbOknoListy->przyNacisnieciu = [this](QMouseEvent& z) { WierszNacisniety(z); };
    pbOknoListy->przyKolku = [this](QWheelEvent& z) {
        // One notch up (+120) moves the position 3 rows back, and the bar clamps the result to its
        // range. Integer division drops deltas under 120, so a delta of 60 scrolls nothing.
        pasekListy->setValue(pasekListy->value() - z.angleDelta().y() / 120 * WierszyNaKrokKolka);
    };
    pbOknoListy->przyZmianieRozmiaru = [this] { Q_EMIT ZmienionoRozmiar(); };

    pasekListy = new QScrollBar(Qt::Vertical, this);
    pasekListy->setObjectName(QStringLiteral("ScrollBar1"));
    // Range 1..1 until OdswiezListe sets the maximum from the product count.
    pasekListy->setRange(1, 1);
    pasekListy->setPageStep(10);
    pasekListy->setFocusPolicy(Qt::ClickFocus);
    // The filter passes the bar's focus on to the search box (see eventFilter).
    pasekListy->installEventFilter(this);
    // Every change of value, whether from keys, wheel, clicks or code, repaints the rows and
    // reports the new position.
    connect(pasekListy, &QScrollBar::valueChanged, this, [this](int pozycja) {
        pbOknoListy->update();
        Q_EMIT PozycjaZmieniona(pozycja);
    });

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pbNaglListy, 0, 0);
    uklad->addWidget(pbOknoListy, 1, 0);
    // The scroll bar spans both grid rows, beside the header and the rows.
    uklad->addWidget(pasekListy, 0, 1, 2, 1);

    UtworzMenuKolumn();
    // Taken from the rows' font, so this must follow the setFont call above.
    wysokoscWiersza_ = ::WysokoscWiersza(pbOknoListy->font());
}

void WidokListy::UtworzMenuKolumn()
{
    pmNaglowkaListy = new QMenu(this);
    pmNaglowkaListy->setObjectName(QStringLiteral("pmNaglowkaListy"));
    for (const PozycjaMenuKolumn& p : MenuKolumn) {
        QAction* akcja = pmNaglowkaListy->addAction(QString::fromUtf8(p.tekst));
        akcja->setObjectName(QString::fromLatin1(p.nazwa));
        akcja->setCheckable(true);
        // Indexed by the column's value, not by the pop-up order. UstawZnacznikiKolumn and
        // ZnacznikiDoKolumn dereference every one of the LiczbaKolumn slots, so MenuKolumn must
        // name each column.
        pmiKolumny_[size_t(p.kolumna)] = akcja;
        // The action has toggled its check already: all eleven checks become the columns.
        connect(akcja, &QAction::triggered, this, [this] {
            ZnacznikiDoKolumn();
            Przerysuj();
        });
    }
    connect(pbNaglListy, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& miejsce) { pmNaglowkaListy->popup(pbNaglListy->mapToGlobal(miejsce)); });
}

void WidokListy::UstawZnacznikiKolumn()
{
    for (int i = 0; i < LiczbaKolumn; ++i)
        pmiKolumny_[size_t(i)]->setChecked(opcje_.Kolumny[size_t(i)].Widoczna);
}

void WidokListy::ZnacznikiDoKolumn()
{
    for (int i = 0; i < LiczbaKolumn; ++i)
        opcje_.Kolumny[size_t(i)].Widoczna = pmiKolumny_[size_t(i)]->isChecked();
}

void WidokListy::UstawPoleSzukania(QWidget& pole)
{
    // Moving the filter off an earlier box leaves a single box forwarding keys.
    if (poleSzukania_)
        poleSzukania_->removeEventFilter(this);
    poleSzukania_ = &pole;
    pole.installEventFilter(this);
}

void WidokListy::OdswiezListe()
{
    const int liczba = produkty_.LiczbaPLU;
    wysokoscWiersza_ = ::WysokoscWiersza(pbOknoListy->font());
    widoczne_ = WidoczneWiersze(pbOknoListy->height(), wysokoscWiersza_, liczba);
    // Page Up and Page Down step one screen of rows. The maximum is at least 1, so an empty table
    // keeps the range 1..1.
    pasekListy->setPageStep(widoczne_);
    pasekListy->setMaximum(std::max(1, liczba));
    Przerysuj();
    // setMaximum may already have clamped the value and emitted through valueChanged; this emit
    // reports the position in every case.
    Q_EMIT PozycjaZmieniona(Pozycja());
}

void WidokListy::Sortuj(Kolejnosc kolejnosc)
{
    kolejnosc_ = kolejnosc;
    // Reorders the product table itself, using the comparison mode from the options.
    SortujListe(produkty_, kolejnosc, opcje_.TrybPorownania);
    // setValue emits only on a change, so the emit below also reports position 1 when the list was
    // already there.
    pasekListy->setValue(1);
    Przerysuj();
    Q_EMIT PozycjaZmieniona(Pozycja());
}

int WidokListy::Pozycja() const
{
    return pasekListy->value();
}

void WidokListy::UstawPozycje(int pozycja)
{
    pasekListy->setValue(pozycja);
}

void WidokListy::PrzeliczKolumny()
{
    // Converts the options' design-pixel columns to screen pixels for the current width and fonts.
    ekran_ = KolumnyNaEkranie(opcje_, jednostki_, pbOknoListy->width(), pbOknoListy->font(), pbNaglListy->font());
}

void WidokListy::Przerysuj()
{
    PrzeliczKolumny();
    pbNaglListy->update();
    pbOknoListy->update();
}

void WidokListy::RysujNaglowek(QPainter& m)
{
    ::RysujNaglowek(m, ekran_, kolejnosc_, pbNaglListy->size(), KoloryZPalety(palette()));
}

void WidokListy::RysujWiersze(QPainter& m)
{
    const KoloryListy kolory = KoloryZPalety(palette());
    m.fillRect(pbOknoListy->rect(), kolory.okno);
    const int pozycja = Pozycja();
    UkladWierszy uklad;
    // The first drawn row follows from the current position, the visible count and the maximum;
    // the current row is the position itself.
    uklad.pierwszy = PierwszyWiersz(pozycja, widoczne_, pasekListy->maximum());
    uklad.biezacy = pozycja;
    uklad.widoczne = widoczne_;
    uklad.wysokoscWiersza = wysokoscWiersza_;
    uklad.szerokosc = pbOknoListy->width();
    ::RysujWiersze(m, produkty_, ekran_, locale_, uklad, kolory);
}

void WidokListy::NaglowekNacisniety(const QMouseEvent& z)
{
    if (z.button() != Qt::LeftButton)
        return;
    // A press outside every grab zone lets go of the column dragged before.
    przeciagana_ = KolumnaDoPrzeciagniecia(ekran_, z.position().toPoint().x());
    // ostatnieX_ advances with each drag step, while xNacisniecia_ stays at the press to tell a
    // click from a drag.
    ostatnieX_ = z.position().toPoint().x();
    xNacisniecia_ = ostatnieX_;
    przesunieto_ = false;
}

void WidokListy::NaglowekZwolniony(const QMouseEvent& z)
{
    // Repaints on every release, which also lays out the screen columns anew after a drag.
    Przerysuj();
    if (z.button() != Qt::LeftButton || przesunieto_)
        return;
    // Only a left click without movement sorts. A title with no order yields no value and no
    // signal.
    if (const auto kolejnosc = KolejnoscTytulu(ekran_, z.position().toPoint().x(), pbNaglListy->font()))
        Q_EMIT KliknietoTytul(*kolejnosc);
}

void WidokListy::NaglowekRuch(const QMouseEvent& z)
{
    const int x = z.position().toPoint().x();
    // Any left-button motion away from the press x counts as movement, even if the mouse returns.
    if ((z.buttons() & Qt::LeftButton) && x != xNacisniecia_)
        przesunieto_ = true;
    // A drag needs the left button alone and no modifier. Otherwise the cursor only shows whether
    // x lies in a grab zone.
    const bool ciagnie = z.buttons() == Qt::LeftButton && z.modifiers() == Qt::NoModifier;
    if (!ciagnie) {
        const bool wStrefie = KolumnaDoPrzeciagniecia(ekran_, x).has_value();
        pbNaglListy->setCursor(wStrefie ? Qt::SizeAllCursor : Qt::ArrowCursor);
        return;
    }
    // No column was grabbed at the press, or there was no horizontal motion since the last step.
    if (!przeciagana_ || x == ostatnieX_)
        return;
    // The column follows the mouse on the screen; the options move by the same distance in design
    // pixels. The screen's columns are laid out anew when the button is released.
    const auto przesun = [](std::int32_t& pozycja, qint64 o) {
        pozycja = std::int32_t(std::clamp<qint64>(qint64(pozycja) + o, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    };
    przesun(opcje_.Kolumny[size_t(*przeciagana_)].Pozycja, jednostki_.DoProjektuX(x) - jednostki_.DoProjektuX(ostatnieX_));
    przesun(ekran_.Kolumny[size_t(*przeciagana_)].Pozycja, x - ostatnieX_);
    ostatnieX_ = x;
    pbNaglListy->update();
}

void WidokListy::WierszNacisniety(const QMouseEvent& z)
{
    const int pierwszy = PierwszyWiersz(Pozycja(), widoczne_, pasekListy->maximum());
    // The row under the click is the first drawn row plus whole rows of y. For example, first row
    // 11, rows of 17 px and y 40 give 11 + 2 = 13; the bar clamps this to its maximum.
    pasekListy->setValue(pierwszy + z.position().toPoint().y() / wysokoscWiersza_);
    // Focusing the bar hands the focus straight back to the search box through eventFilter, when
    // one is set.
    pasekListy->setFocus(Qt::MouseFocusReason);
}

bool WidokListy::PrzekazKlawisz(const QKeyEvent& klawisz)
{
    // Keys with Shift, Ctrl or Alt stay with the box.
    if (klawisz.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (!KlawiszListy(klawisz.key()))
        return false;
    // Posted, as the list handles it after the box's own handling of the key.
    QCoreApplication::postEvent(pasekListy, new QKeyEvent(QEvent::KeyPress, klawisz.key(), Qt::NoModifier));
    // true swallows Enter and the arrows in the box; Home, End and the page keys also reach the
    // box.
    return TylkoDlaListy(klawisz.key());
}

bool WidokListy::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // While a search box is set, the bar passes on every focus it gets; the event itself still
    // goes through.
    if (obiekt == pasekListy && zdarzenie->type() == QEvent::FocusIn && poleSzukania_)
        poleSzukania_->setFocus(Qt::OtherFocusReason);
    else if (obiekt == poleSzukania_ && zdarzenie->type() == QEvent::KeyPress)
        return PrzekazKlawisz(static_cast<const QKeyEvent&>(*zdarzenie));
    return QWidget::eventFilter(obiekt, zdarzenie);
}
