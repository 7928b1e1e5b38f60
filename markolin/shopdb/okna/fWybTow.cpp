#include "shopdb/okna/fWybTow.h"

#include "core/okna/Wysrodkuj.h"
#include "dialogs/okna/fHint.h"
#include "program/TProgram.h"
#include "shopdb/ImportTowarow.h"
#include "shopdb/ModelTowarow.h"
#include "shopdb/WczytywanieTowarow.h"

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

TformWybTow::TformWybTow(TProgram& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), program_(program),
      model_(new ModelTowarow(program.Towary, program.srodowisko.locale, this))
{
    setObjectName(QStringLiteral("formWybTow"));
    setWindowTitle(TytulListyTowarow(0, program_.srodowisko.locale));
    Zbuduj();
    resize(573, 334);
    Wysrodkuj(*this);
}

TformWybTow::~TformWybTow() = default;

void TformWybTow::Zbuduj()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Lista towarowa"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    dbgTowary = new QTableView(GroupBox1);
    dbgTowary->setObjectName(QStringLiteral("dbgTowary"));
    dbgTowary->setModel(model_);
    dbgTowary->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgTowary->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgTowary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgTowary->setTabKeyNavigation(true);
    dbgTowary->setWordWrap(false);
    dbgTowary->verticalHeader()->hide();
    dbgTowary->verticalHeader()->setDefaultSectionSize(dbgTowary->fontMetrics().height() + 6);
    dbgTowary->horizontalHeader()->setSectionsClickable(true);
    dbgTowary->horizontalHeader()->setHighlightSections(false);
    dbgTowary->installEventFilter(this);
    connect(dbgTowary->horizontalHeader(), &QHeaderView::sectionClicked, this, &TformWybTow::dbgTowaryTitleClick);
    connect(dbgTowary->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) {
                if (biezacy.isValid() && biezacy.row() < program_.Towary.LiczbaWierszy())
                    program_.Towary.UstawBiezacy(biezacy.row());
            });
    auto* siatka = new QVBoxLayout(GroupBox1);
    siatka->addWidget(dbgTowary);

    Label1 = new QLabel(QStringLiteral("Szukane"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lSzukane = new QLabel(this);
    lSzukane->setObjectName(QStringLiteral("lSzukane"));
    lSzukane->setTextFormat(Qt::PlainText);
    QFont gruba = lSzukane->font();
    gruba.setBold(true);
    lSzukane->setFont(gruba);
    lSzukane->setFixedWidth(QFontMetrics(gruba).averageCharWidth() * ZnakowSzukanego + 8);
    lSzukane->setFrameShape(QFrame::StyledPanel);

    bDodajDoDruku = new QPushButton(QStringLiteral("Dodaj"), this);
    bDodajDoDruku->setObjectName(QStringLiteral("bDodajDoDruku"));
    bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    bZamknij->setObjectName(QStringLiteral("bZamknij"));
    for (QPushButton* b : {bDodajDoDruku, bZamknij}) {
        b->setMinimumSize(75, 25);
        b->setAutoDefault(false);
    }
    connect(bDodajDoDruku, &QPushButton::clicked, this, &TformWybTow::bDodajDoDrukuClick);
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(OdstepTimera);
    connect(Timer1, &QTimer::timeout, this, &TformWybTow::Timer1Timer);

    auto* dol = new QHBoxLayout;
    dol->addWidget(Label1);
    dol->addWidget(lSzukane);
    dol->addStretch();
    dol->addWidget(bDodajDoDruku);
    dol->addWidget(bZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1, 1);
    uklad->addLayout(dol);
    UstawSzukane(program_.Towary.TekstSzukany);
}

void TformWybTow::Otworz()
{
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
    MagazynyImportu m = program_.DoImportu();
    const WynikZapytania wynik =
        OtworzListeTowarowCicho(m, WartoscSzukanaListy(program_.Towary.TekstSzukany), Sortowanie::Nazwa, nullptr);
    QApplication::restoreOverrideCursor();
    if (podpowiedz_)
        podpowiedz_->hide();
    if (!wynik.ok)
        program_.srodowisko.komunikaty.Blad(wynik.blad, this);
    PokazWynik();
}

void TformWybTow::PokazWynik()
{
    const ZapytanieTowarow& z = program_.Towary;
    setWindowTitle(TytulListyTowarow(z.LiczbaWierszy(), program_.srodowisko.locale));
    model_->Przebuduj(program_.Opcje, z.Tryb);
    const auto& kolumny = model_->Kolumny();
    for (size_t k = 0; k < kolumny.size(); ++k) {
        dbgTowary->setColumnHidden(int(k), !kolumny[k].widoczna);
        if (kolumny[k].widoczna)
            dbgTowary->setColumnWidth(int(k), kolumny[k].szerokosc);
    }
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
    QString& tekst = program_.Towary.TekstSzukany;
    switch (klawisz.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: bDodajDoDrukuClick(); return true;
    case Qt::Key_Escape: bZamknij->setFocus(); return true;
    case Qt::Key_Backspace:
        if (!tekst.isEmpty()) {
            tekst.chop(1);
            UstawSzukane(tekst);
            ZacznijOdliczanie();
        }
        return true;
    default: break;
    }
    const QString znaki = klawisz.text();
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
    Timer1->start();
}

// About a second after the last key: the tenth tick finds the counter at 9.
void TformWybTow::Timer1Timer()
{
    if (tykniecia_++ < TykniecPrzedSzukaniem)
        return;
    Timer1->stop();
    OtworzListe();
}

void TformWybTow::dbgTowaryTitleClick(int sekcja)
{
    Timer1->stop();
    program_.Towary.TekstSzukany.clear();
    UstawSzukane(QString());
    const QString pole = model_->headerData(sekcja, Qt::Horizontal, ModelTowarow::RolaPola).toString();
    const std::optional<SortowanieTytulu> sortowanie = SortowanieKolumny(pole);
    if (!sortowanie)
        return;
    program_.Towary.Tryb = sortowanie->tryb;
    program_.srodowisko.dziennik.DopiszLog(sortowanie->log);
    OtworzListe();
}

void TformWybTow::bDodajDoDrukuClick()
{
    const int wiersz = dbgTowary->currentIndex().row();
    ZapytanieTowarow& z = program_.Towary;
    if (wiersz < 0 || wiersz >= z.LiczbaWierszy())
        return;
    z.UstawBiezacy(wiersz);
    MagazynyImportu m = program_.DoImportu();
    if (!DodajTowar(m, *z.BiezacyWiersz(), KtoreTowary::Wszystkie, LiczbaCenowek::Jedna)) {
        program_.srodowisko.komunikaty.Informacja(TekstPelnejTabeli(), this);
        return;
    }
    emit DodanoTowar();
    if (wiersz + 1 < model_->rowCount())
        dbgTowary->setCurrentIndex(model_->index(wiersz + 1, dbgTowary->currentIndex().column()));
    dbgTowary->setFocus();
}

void TformWybTow::UstawSzukane(const QString& tekst)
{
    lSzukane->setText(lSzukane->fontMetrics().elidedText(tekst, Qt::ElideLeft, lSzukane->contentsRect().width() - 4));
}

void TformWybTow::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    dbgTowary->setFocus();
}

// Closing only hides the window: the widths of the shown columns go into the options.
void TformWybTow::hideEvent(QHideEvent* zdarzenie)
{
    QDialog::hideEvent(zdarzenie);
    std::vector<int> szerokosci;
    for (int k = 0; k < model_->columnCount(); ++k)
        szerokosci.push_back(dbgTowary->columnWidth(k));
    ZapamietajSzerokosci(program_.Opcje, model_->Kolumny(), szerokosci);
}

void TformWybTow::UstawPodpowiedz(TformHint* podpowiedz)
{
    podpowiedz_ = podpowiedz;
}
