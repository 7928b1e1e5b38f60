/*
 * A modeless product picker over the shared product query import_.zapytanie, shown through
 * ModelTowarow. Typing into the grid builds TekstSzukany. Each key restarts the tick count, and
 * the list is queried again only after enough quiet ticks. Clicking a column title clears the
 * search and, when the column has a sort, sets Tryb and queries again. Enter or "Dodaj" adds the
 * current product with one label and moves down a row. The search text, the sort and the current
 * row live in the shared query, so they stay between openings. Hiding the window stores the column
 * widths in opcje_.
 */
#include "shopdb/okna/fWybTow.h"

#include "core/Srodowisko.h"
#include "core/okna/KolumnySiatki.h"
#include "core/okna/Wysrodkuj.h"
#include "dialogs/okna/fHint.h"
#include "shopdb/ModelTowarow.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/ZapytanieTowarow.h"
#include "wspolne/JednostkiDialogu.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// lSzukane is as wide as about 24 characters; a longer search text shows its end, where the
// operator types.
constexpr int ZnakowSzukanego = 24;

} // namespace

TformWybTow::TformWybTow(const MagazynyImportu& import, TOpcje& opcje, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), import_(import), opcje_(opcje),
      model_(new ModelTowarow(import.zapytanie, import.srodowisko.locale, this))
{
    setObjectName(QStringLiteral("formWybTow"));
    setWindowTitle(TytulListyTowarow(0, import_.srodowisko.locale));
    Zbuduj();
    resize(JednostkiDialogu(font()).ZProjektu({573, 334}));
    Wysrodkuj(*this);
}

TformWybTow::~TformWybTow() = default;

void TformWybTow::Zbuduj()
{
    gbTowary = new QGroupBox(QStringLiteral("Lista towarowa"), this);
    gbTowary->setObjectName(QStringLiteral("GroupBox1"));
    dbgTowary = new QTableView(gbTowary);
    dbgTowary->setObjectName(QStringLiteral("dbgTowary"));
    dbgTowary->setModel(model_);
    dbgTowary->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgTowary->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgTowary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgTowary->setTabKeyNavigation(true);
    dbgTowary->setWordWrap(false);
    dbgTowary->verticalHeader()->hide();
    // Each row is the font's height plus 6 pixels.
    dbgTowary->verticalHeader()->setDefaultSectionSize(dbgTowary->fontMetrics().height() + 6);
    dbgTowary->horizontalHeader()->setSectionsClickable(true);
    dbgTowary->horizontalHeader()->setHighlightSections(false);
    // Key presses on the grid go to eventFilter first, which feeds the search and handles Enter.
    dbgTowary->installEventFilter(this);
    connect(dbgTowary->horizontalHeader(), &QHeaderView::sectionClicked, this, &TformWybTow::dbgTowaryTitleClick);
    connect(dbgTowary->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) {
                // Keeps the query's current row in step with the grid, ignoring any row beyond the
                // query's row count.
                if (biezacy.isValid() && biezacy.row() < import_.zapytanie.LiczbaWierszy())
                    import_.zapytanie.UstawBiezacy(biezacy.row());
            });
    auto* siatka = new QVBoxLayout(gbTowary);
    siatka->addWidget(dbgTowary);

    lSzukaneOpis = new QLabel(QStringLiteral("Szukane"), this);
    lSzukaneOpis->setObjectName(QStringLiteral("Label1"));
    lSzukane = new QLabel(this);
    lSzukane->setObjectName(QStringLiteral("lSzukane"));
    lSzukane->setTextFormat(Qt::PlainText);
    QFont gruba = lSzukane->font();
    gruba.setBold(true);
    lSzukane->setFont(gruba);
    // For example, an average width of 7 pixels gives 7 × 24 + 8 = 176 pixels.
    lSzukane->setFixedWidth(QFontMetrics(gruba).averageCharWidth() * ZnakowSzukanego + 8);
    lSzukane->setFrameShape(QFrame::StyledPanel);

    bDodajDoDruku = new QPushButton(QStringLiteral("Dodaj"), this);
    bDodajDoDruku->setObjectName(QStringLiteral("bDodajDoDruku"));
    bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    bZamknij->setObjectName(QStringLiteral("bZamknij"));
    for (QPushButton* b : {bDodajDoDruku, bZamknij}) {
        b->setMinimumSize(75, 25);
        // Neither button becomes the default, because Enter in the grid is handled by
        // dbgTowaryKeyPress.
        b->setAutoDefault(false);
    }
    connect(bDodajDoDruku, &QPushButton::clicked, this, &TformWybTow::bDodajDoDrukuClick);
    // close only hides the dialog, and hideEvent then stores the column widths.
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::close);

    tmSzukaj = new QTimer(this);
    tmSzukaj->setObjectName(QStringLiteral("Timer1"));
    tmSzukaj->setInterval(OdstepTimera);
    connect(tmSzukaj, &QTimer::timeout, this, &TformWybTow::tmSzukajTimer);

    auto* dol = new QHBoxLayout;
    dol->addWidget(lSzukaneOpis);
    dol->addWidget(lSzukane);
    dol->addStretch();
    dol->addWidget(bDodajDoDruku);
    dol->addWidget(bZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(gbTowary, 1);
    uklad->addLayout(dol);
    // Shows any search text left in the shared query from an earlier opening.
    UstawSzukane(import_.zapytanie.TekstSzukany);
}

void TformWybTow::Otworz()
{
    // The list is queried again each time, and an already open window is brought to the front.
    OtworzListe();
    show();
    raise();
    activateWindow();
}

// The hint and the hourglass while the server prepares the list, taken away before a failure
// is told.
void TformWybTow::OtworzListe()
{
    if (podpowiedz_)
        podpowiedz_->PokazPodpowiedz(0, 0, 0, QStringLiteral("Generowanie zapytania"), true,
                                     RodzajPodpowiedzi::Informacja);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MagazynyImportu m = import_;
    const WynikZapytania wynik =
        OtworzListeTowarow(m, WartoscSzukanaListy(import_.zapytanie.TekstSzukany), Sortowanie::Nazwa, nullptr);
    QApplication::restoreOverrideCursor();
    if (podpowiedz_)
        podpowiedz_->hide();
    if (!wynik.ok)
        import_.srodowisko.komunikaty.Blad(wynik.blad, this);
    // PokazWynik also runs after a failure, so the title and columns show whatever the query now
    // holds.
    PokazWynik();
}

void TformWybTow::PokazWynik()
{
    const ZapytanieTowarow& z = import_.zapytanie;
    setWindowTitle(TytulListyTowarow(z.LiczbaWierszy(), import_.srodowisko.locale));
    model_->Przebuduj(opcje_, z.Tryb);
    const auto& kolumny = model_->Kolumny();
    // Records the width actually applied to each shown column and 0 for each hidden one, so
    // hideEvent can tell which widths the operator changed.
    pokazaneSzerokosci_.assign(kolumny.size(), 0);
    for (size_t k = 0; k < kolumny.size(); ++k) {
        dbgTowary->setColumnHidden(int(k), !kolumny[k].widoczna);
        if (kolumny[k].widoczna)
            pokazaneSzerokosci_[k] = UstawSzerokoscKolumny(*dbgTowary, int(k), kolumny[k].szerokosc);
    }
    // The first visible column gets the current cell. If no column is visible, the search stops at
    // the last column.
    int pierwsza = 0;
    while (pierwsza + 1 < int(kolumny.size()) && !kolumny[size_t(pierwsza)].widoczna)
        ++pierwsza;
    if (z.Biezacy() >= 0)
        dbgTowary->setCurrentIndex(model_->index(z.Biezacy(), pierwsza));
}

bool TformWybTow::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == dbgTowary && zdarzenie->type() == QEvent::KeyPress)
        return dbgTowaryKeyPress(static_cast<const QKeyEvent&>(*zdarzenie));
    return QDialog::eventFilter(obiekt, zdarzenie);
}

// True when the key was taken here; arrows, pages and Tab move in the grid.
bool TformWybTow::dbgTowaryKeyPress(const QKeyEvent& klawisz)
{
    QString& tekst = import_.zapytanie.TekstSzukany;
    switch (klawisz.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: bDodajDoDrukuClick(); return true;
    // Escape is taken here, so it moves focus to "Zamknij" and does not close the dialog.
    case Qt::Key_Escape: bZamknij->setFocus(); return true;
    case Qt::Key_Backspace:
        // Backspace on an empty search is still consumed and starts no search.
        if (!tekst.isEmpty()) {
            tekst.chop(1);
            UstawSzukane(tekst);
            ZacznijOdliczanie();
        }
        return true;
    default: break;
    }
    const QString znaki = klawisz.text();
    // Text that is empty or starts with a control character is passed to the grid, as is any key
    // held with Ctrl, Alt or Meta. Shift is allowed, so capital letters go into the search.
    if (znaki.isEmpty() || !znaki.front().isPrint()
        || (klawisz.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    tekst += znaki;
    UstawSzukane(tekst);
    ZacznijOdliczanie();
    return true;
}

void TformWybTow::ZacznijOdliczanie()
{
    tykniecia_ = 0;
    // start restarts a running timer, so each key begins a full wait again.
    tmSzukaj->start();
}

// About a second after the last key: the tenth tick finds the counter at 9.
void TformWybTow::tmSzukajTimer()
{
    // The counter is compared before it is increased. With a limit of N, the ticks that find 0 to
    // N-1 return, and the next tick searches.
    if (tykniecia_++ < TykniecPrzedSzukaniem)
        return;
    tmSzukaj->stop();
    OtworzListe();
}

void TformWybTow::dbgTowaryTitleClick(int sekcja)
{
    tmSzukaj->stop();
    // The search is cleared even for a column without a sort, which returns here and leaves the
    // list as it was.
    import_.zapytanie.TekstSzukany.clear();
    UstawSzukane(QString());
    const QString pole = model_->headerData(sekcja, Qt::Horizontal, ModelTowarow::RolaPola).toString();
    const std::optional<SortowanieTytulu> sortowanie = SortowanieKolumny(pole);
    if (!sortowanie)
        return;
    import_.zapytanie.Tryb = sortowanie->tryb;
    import_.srodowisko.dziennik.DopiszLog(sortowanie->log);
    OtworzListe();
}

void TformWybTow::bDodajDoDrukuClick()
{
    const int wiersz = dbgTowary->currentIndex().row();
    ZapytanieTowarow& z = import_.zapytanie;
    // Nothing happens when there is no current row or the row is past the query's rows.
    if (wiersz < 0 || wiersz >= z.LiczbaWierszy())
        return;
    z.UstawBiezacy(wiersz);
    MagazynyImportu m = import_;
    // False means the print table is full. The product is added with one label, and the row does
    // not move.
    if (!DodajTowar(m, *z.BiezacyWiersz(), KtoreTowary::Wszystkie, LiczbaCenowek::Jedna)) {
        import_.srodowisko.komunikaty.Informacja(TekstPelnejTabeli(), this);
        return;
    }
    emit DodanoTowar();
    // Moving down in the same column lets repeated Enter presses add consecutive products; the
    // last row stays current.
    if (wiersz + 1 < model_->rowCount())
        dbgTowary->setCurrentIndex(model_->index(wiersz + 1, dbgTowary->currentIndex().column()));
    dbgTowary->setFocus();
}

void TformWybTow::UstawSzukane(const QString& tekst)
{
    // ElideLeft keeps the end of the text, where typing happens. The 4 pixels are kept clear of
    // the frame.
    lSzukane->setText(lSzukane->fontMetrics().elidedText(tekst, Qt::ElideLeft, lSzukane->contentsRect().width() - 4));
}

void TformWybTow::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    dbgTowary->setFocus();
}

// Closing only hides the window: the widths of the shown columns go into the options, in design
// pixels. A column the operator left as shown keeps its stored width, though it was shown wider
// for its title.
void TformWybTow::hideEvent(QHideEvent* zdarzenie)
{
    QDialog::hideEvent(zdarzenie);
    const JednostkiDialogu j(dbgTowary->font());
    const auto& kolumny = model_->Kolumny();
    std::vector<int> szerokosci;
    for (size_t k = 0; k < kolumny.size(); ++k) {
        const int szerokosc = dbgTowary->columnWidth(int(k));
        // A column counts as changed when its width differs from the one PokazWynik applied, or
        // when PokazWynik recorded nothing for it.
        const bool zmieniona = k >= pokazaneSzerokosci_.size() || szerokosc != pokazaneSzerokosci_[k];
        // A changed width is converted from screen pixels to design units using the grid's font.
        szerokosci.push_back(zmieniona ? j.DoProjektuX(szerokosc) : kolumny[k].szerokosc);
    }
    ZapamietajSzerokosci(opcje_, kolumny, szerokosci);
}

void TformWybTow::UstawPodpowiedz(TformHint* podpowiedz)
{
    // Null means that OtworzListe shows no hint while querying.
    podpowiedz_ = podpowiedz;
}
