/*
 * Lets the operator tick goods-receipt documents and choose how their products are loaded.
 * ModelDokumentow presents dokumenty_ to the check grid. OtworzDokumenty refills dokumenty_ for
 * the chosen date range, rebuilds the model and clears every tick. WybierzDokumenty opens the
 * list, runs the window modally and returns the ticked keys with the choices, but only after
 * bOkClick. WczytajZDokumentow then queries those documents' products and appends them through
 * WczytajWynik. The supplier label follows the grid's current row and the window's width.
 */
#include "shopdb/okna/fWybKod.h"

#include "core/Srodowisko.h"
#include "core/okna/KolumnySiatki.h"
#include "core/okna/Wysrodkuj.h"
#include "shopdb/ModelDokumentow.h"
#include "shopdb/PostepOperacji.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/okna/CheckDBGrid.h"
#include "wspolne/JednostkiDialogu.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The goods receipts' grid: cream and a grey-beige by turns (Windows colour 14278625).
constexpr quint32 KolorNieparzystych = 14278625;

// Relies on Grupa having already installed a layout on `grupa`; otherwise layout() would be null.
QRadioButton* Pozycja(QGroupBox* grupa, const char* nazwa, const QString& tekst, bool wybrana)
{
    auto* przycisk = new QRadioButton(tekst, grupa);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    przycisk->setChecked(wybrana);
    grupa->layout()->addWidget(przycisk);
    return przycisk;
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, const QString& tytul)
{
    auto* grupa = new QGroupBox(tytul, rodzic);
    grupa->setObjectName(QString::fromLatin1(nazwa));
    // The layout takes `grupa` as its parent, which installs it as the layout that Pozycja later
    // adds to.
    new QVBoxLayout(grupa);
    return grupa;
}

} // namespace

TformWybDok::TformWybDok(const MagazynyImportu& import, QWidget* parent)
    : QDialog(parent), import_(import), model_(new ModelDokumentow(dokumenty_, import.srodowisko.locale, this))
{
    setObjectName(QStringLiteral("formWybDok"));
    setWindowTitle(TytulListyDokumentow(0, import_.srodowisko.locale));
    Zbuduj();
    resize(JednostkiDialogu(font()).ZProjektu({580, 402}));
    Wysrodkuj(*this);
}

TformWybDok::~TformWybDok() = default;

void TformWybDok::Zbuduj()
{
    gbDokumenty = new QGroupBox(QStringLiteral("Dokumenty magazynowe przyjęć"), this);
    gbDokumenty->setObjectName(QStringLiteral("GroupBox1"));
    cdbgDokumenty = new TCheckDBGrid(gbDokumenty);
    cdbgDokumenty->setObjectName(QStringLiteral("cdbgDokumenty"));
    cdbgDokumenty->UstawKolParzysty(TCheckDBGrid::KolorWindows(0xF0FBFF));
    cdbgDokumenty->UstawKolNieParzysty(TCheckDBGrid::KolorWindows(KolorNieparzystych));
    // The ticks are keyed by the ID_Dok column, and WybierzDokumenty later reads the ticked values
    // of that column.
    cdbgDokumenty->UstawKolumneCheckboxa(QStringLiteral("ID_Dok"));
    cdbgDokumenty->setModel(model_);
    // setModel replaces the selection model, so this connection has to be made after it.
    connect(cdbgDokumenty->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TformWybDok::PokazDostawce);
    auto* siatka = new QVBoxLayout(gbDokumenty);
    siatka->addWidget(cdbgDokumenty);

    lDostawcaOpis = new QLabel(QStringLiteral("Dostawca"), this);
    lDostawcaOpis->setObjectName(QStringLiteral("Label1"));
    lDostawca = new QLabel(this);
    lDostawca->setObjectName(QStringLiteral("DBText1"));
    lDostawca->setTextFormat(Qt::PlainText);
    QFont gruba = lDostawca->font();
    gruba.setBold(true);
    lDostawca->setFont(gruba);
    // A long supplier's name must not widen the window: it is cut at the window's edge.
    lDostawca->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    rbZakresDat = Grupa(this, "rbZakresDat", QStringLiteral("Zakres dokumentów"));
    rbOstatnie30Dni = Pozycja(rbZakresDat, "rbZakresDat30Dni", QStringLiteral("z ostatnich 30 dni"), true);
    rbWszystkieDokumenty = Pozycja(rbZakresDat, "rbZakresDatWszystkie", QStringLiteral("wszystkie"), false);
    for (QRadioButton* r : {rbOstatnie30Dni, rbWszystkieDokumenty})
        connect(r, &QRadioButton::clicked, this, &TformWybDok::rbZakresDatClick);
    rbTowary = Grupa(this, "rbTowary", QStringLiteral("Wybieraj towary"));
    rbZmienioneINowe = Pozycja(rbTowary, "rbTowaryZmienione", QStringLiteral("zmienione i nowe"), true);
    rbWszystkieTowary = Pozycja(rbTowary, "rbTowaryWszystkie", QStringLiteral("wszystkie"), false);
    chbIloscZDok = new QCheckBox(QStringLiteral("Ilość cenówek jak na dokumencie"), this);
    chbIloscZDok->setObjectName(QStringLiteral("chbIloscZDok"));

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    bAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    for (QPushButton* b : {bOk, bAnuluj})
        b->setMinimumSize(75, 25);
    connect(bOk, &QPushButton::clicked, this, &TformWybDok::bOkClick);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* dostawca = new QHBoxLayout;
    dostawca->addWidget(lDostawcaOpis);
    dostawca->addWidget(lDostawca, 1);
    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    przyciski->addStretch();
    auto* wybory = new QHBoxLayout;
    wybory->addWidget(rbZakresDat);
    wybory->addWidget(rbTowary);
    auto* srodek = new QVBoxLayout;
    srodek->addLayout(wybory);
    srodek->addWidget(chbIloscZDok);
    auto* dol = new QHBoxLayout;
    dol->addLayout(srodek, 1);
    dol->addLayout(przyciski);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(gbDokumenty, 1);
    uklad->addLayout(dostawca);
    uklad->addLayout(dol);
}

std::optional<WyborDokumentow> TformWybDok::WybierzDokumenty(PostepOperacji* status)
{
    // Resetting the flag stops an OK from an earlier use from counting. Only bOkClick sets it, so
    // closing the window or pressing Anuluj returns nothing.
    potwierdzone_ = false;
    if (status)
        status->Tekst(QStringLiteral("Łączenie z serwerem SQL"));
    if (status)
        status->Tekst(QStringLiteral("Przygotowanie danych"));
    if (!OtworzDokumenty())
        return std::nullopt;
    exec();
    if (!potwierdzone_)
        return std::nullopt;
    // The keys are the ID_Dok values of every ticked row.
    return WyborDokumentow{.klucze = cdbgDokumenty->WartosciZaznaczonych(cdbgDokumenty->KolumnaCheckboxa()),
            .tylkoZmienione = rbZmienioneINowe->isChecked(),
            .zDokumentu = chbIloscZDok->isChecked()};
}

TformWybDok::Wczytanie TformWybDok::WczytajZDokumentow(PostepOperacji* status)
{
    const std::optional<WyborDokumentow> wybor = WybierzDokumenty(status);
    if (!wybor)
        return {};
    MagazynyImportu m = import_;
    const WynikZapytania towary = OtworzTowaryDokumentow(m, wybor->klucze);
    // The signal is sent before the result is checked, so it is also sent after a failed product
    // query.
    emit OtwartoTowary();
    if (!towary.ok)
        return {};
    const WynikWczytania wczytanie = WczytajWynik(m, wybor->Ktore(), wybor->Cenowki(), nullptr);
    // `ok` is true even when nothing was added; `dodane` then holds 0.
    return {.ok = true,
            .dodane = wczytanie.dodane,
            .tylkoZmienione = wybor->tylkoZmienione,
            .pelnaTabela = wczytanie.pelnaTabela};
}

// A failure keeps the documents listed before and shows the database's message.
bool TformWybDok::OtworzDokumenty()
{
    MagazynyImportu m = import_;
    // The wait cursor covers only the query and is restored before the list is redrawn.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WynikZapytania wynik =
        ::OtworzDokumenty(m, dokumenty_, rbOstatnie30Dni->isChecked(), QDate::currentDate());
    QApplication::restoreOverrideCursor();
    // The model is rebuilt and every tick cleared even when the query failed, together with the
    // title count, the column widths and the supplier.
    model_->Przebuduj();
    cdbgDokumenty->OdznaczWszystkie();
    setWindowTitle(TytulListyDokumentow(model_->rowCount(), import_.srodowisko.locale));
    for (int k = 0; k < model_->columnCount(); ++k)
        UstawSzerokoscKolumny(*cdbgDokumenty, k, model_->Kolumny()[size_t(k)].szerokosc);
    PokazDostawce();
    return wynik.ok;
}

void TformWybDok::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The move to the last document happens after the window is shown, and then the grid gets the
    // keyboard focus.
    PrzejdzNaOstatni();
    cdbgDokumenty->setFocus();
}

void TformWybDok::PrzejdzNaOstatni()
{
    // With an empty list the current index is left as it is, but the supplier label is still
    // refreshed.
    if (model_->rowCount() > 0)
        cdbgDokumenty->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
    PokazDostawce();
}

void TformWybDok::rbZakresDatClick()
{
    // Its result is not checked, so a failed reopen leaves the window open with the earlier
    // documents.
    OtworzDokumenty();
    PrzejdzNaOstatni();
}

void TformWybDok::bOkClick()
{
    // The window stays open until at least one document is ticked.
    if (cdbgDokumenty->LiczbaZaznaczonych() == 0) {
        import_.srodowisko.komunikaty.Informacja(TekstBezZaznaczonychDokumentow, this);
        return;
    }
    potwierdzone_ = true;
    accept();
}

void TformWybDok::PokazDostawce()
{
    const int wiersz = cdbgDokumenty->currentIndex().row();
    const int kolumna = model_->KolumnaPola(QStringLiteral("DOSTAWCA"));
    // With no current row, row() is -1 and the label is cleared.
    const QString dostawca = wiersz >= 0 ? model_->index(wiersz, kolumna).data().toString() : QString();
    // A long name is cut with an ellipsis at the window's edge; the whole name is the tool tip.
    lDostawca->setToolTip(dostawca);
    lDostawca->setText(lDostawca->fontMetrics().elidedText(dostawca, Qt::ElideRight, lDostawca->contentsRect().width()));
}

void TformWybDok::resizeEvent(QResizeEvent* zdarzenie)
{
    QDialog::resizeEvent(zdarzenie);
    // The elided text depends on the label's width, so it is rebuilt whenever the window changes
    // size.
    PokazDostawce();
}
