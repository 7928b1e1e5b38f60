/*
 * Manages the layouts held in TBazaKrojow through a dialog. Wypelnij loads the check list and the
 * default-layout combo from the store, with row n-1 standing for layout n. Wybrany turns the
 * operator's selection into a layout number, and the buttons act on that number. Edits, built-ins
 * and imports are written into the store at once, then the name is refreshed and, for built-ins
 * and imports, a preview is saved. bZapiszClick copies the check marks and default back and writes
 * them; reject checks zmieniono_ before letting the window close unsaved.
 */
#include "layouts/okna/fKrojeCen.h"

#include "core/Srodowisko.h"
#include "dialogs/okna/Dialogi.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PlikiKrojow.h"
#include "layouts/PodgladyKrojow.h"
#include "layouts/TBazaKrojow.h"
#include "layouts/okna/kCenowka.h"
#include "wspolne/JednostkiDialogu.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString FiltrKrojow = QStringLiteral("Kroje cenówek (*.kri)");
const QString PytanieBezZapisu =
    QStringLiteral("Zmieniono ustawienia kroi cenówek. Czy na pewno chcesz wyjść \"bez zapisu\"?");

// A layout's name as a file name: characters no file name may hold become "_".
QString NazwaPliku(const QString& nazwaKroju)
{
    // Static so the pattern is built once. "A/B:C" becomes "A_B_C.kri".
    static const QRegularExpression zakazane(QStringLiteral("[\\\\/:*?\"<>|]"));
    QString nazwa = nazwaKroju;
    return nazwa.replace(zakazane, QStringLiteral("_")) + QStringLiteral(".kri");
}

} // namespace

TformKrojeCenowek::TformKrojeCenowek(Srodowisko& srodowisko, TBazaKrojow& kroje, const TOpcje& opcje, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), srodowisko_(srodowisko), kroje_(kroje),
      opcje_(opcje)
{
    setObjectName(QStringLiteral("formKrojeCenowek"));
    setWindowTitle(QStringLiteral("Kroje"));

    clbKroje = new QListWidget(this);
    clbKroje->setObjectName(QStringLiteral("clbKroje"));
    connect(clbKroje, &QListWidget::itemSelectionChanged, this, &TformKrojeCenowek::clbKrojeClick);
    // itemChanged fires for check marks and for text; wypelnia_ keeps the dialog's own filling and
    // renaming from counting as the operator's change.
    connect(clbKroje, &QListWidget::itemChanged, this, [this] {
        if (!wypelnia_)
            zmieniono_ = true;
    });
    cbDomyslnyKroj = new QComboBox(this);
    cbDomyslnyKroj->setObjectName(QStringLiteral("cbDomyslnyKroj"));
    cbDomyslnyKroj->setMaxVisibleItems(15);

    const auto przycisk = [this](const char* nazwa, const QString& napis, void (TformKrojeCenowek::*klik)()) {
        auto* b = new QPushButton(napis, this);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    bEdytuj = przycisk("bEdytuj", QStringLiteral("Edytuj"), &TformKrojeCenowek::bEdytujClick);
    bDomyslne = przycisk("bDomyslne", QStringLiteral("Domyślne"), &TformKrojeCenowek::bDomyslneClick);
    bImportuj = przycisk("bImportuj", QStringLiteral("Importuj"), &TformKrojeCenowek::bImportujClick);
    eExportuj = przycisk("eExportuj", QStringLiteral("Exportuj"), &TformKrojeCenowek::eExportujClick);
    bZapisz = przycisk("bZapisz", QStringLiteral("Zapisz"), &TformKrojeCenowek::bZapiszClick);
    bZamknij = przycisk("bZamknij", QStringLiteral("Anuluj"), &TformKrojeCenowek::reject);

    // The list and the default layout take the window's whole width, so that a name of 20
    // characters shows whole; the buttons stand in rows under them.
    auto* gbKroje = new QGroupBox(QStringLiteral("Kroje cenówek"), this);
    gbKroje->setObjectName(QStringLiteral("gbKroje"));
    (new QVBoxLayout(gbKroje))->addWidget(clbKroje);
    auto* gbDomyslny = new QGroupBox(QStringLiteral("Krój domyślny"), this);
    gbDomyslny->setObjectName(QStringLiteral("gbKrojDomyslny"));
    (new QVBoxLayout(gbDomyslny))->addWidget(cbDomyslnyKroj);
    auto* polecenia = new QHBoxLayout;
    for (QPushButton* b : {bEdytuj, bDomyslne, bImportuj, eExportuj}) {
        // Four in a row: each as wide as its caption needs, not the style's usual width.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        polecenia->addWidget(b);
    }
    auto* zamkniecie = new QHBoxLayout;
    zamkniecie->addStretch();
    zamkniecie->addWidget(bZapisz);
    zamkniecie->addWidget(bZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(8, 8, 8, 8);
    uklad->addWidget(gbKroje, 1);
    uklad->addLayout(polecenia);
    uklad->addWidget(gbDomyslny);
    uklad->addLayout(zamkniecie);
    // The design size {345, 441} converted by JednostkiDialogu for the window's font, grown to the
    // layout's minimum where that is larger so no control is cut off.
    setFixedSize(JednostkiDialogu(font()).ZProjektu({345, 441}).expandedTo(uklad->minimumSize()));
}

TformKrojeCenowek::~TformKrojeCenowek() = default;

void TformKrojeCenowek::UstawProjektanta(TformKonfCenowka& projektant)
{
    projektant_ = &projektant;
}

TformKonfCenowka& TformKrojeCenowek::Projektant()
{
    // With no designer handed over, or one that has since been destroyed (the QPointer is then
    // null), a designer of its own is made, owned by wlasnyProjektant_.
    if (!projektant_) {
        wlasnyProjektant_ = std::make_unique<TformKonfCenowka>(srodowisko_, opcje_, this);
        projektant_ = wlasnyProjektant_.get();
    }
    return *projektant_;
}

bool TformKrojeCenowek::OtworzKroje()
{
    // Both flags start over on each opening; zapisano_ is set only by a successful save.
    zmieniono_ = false;
    zapisano_ = false;
    Wypelnij();
    setWindowTitle(QStringLiteral("Kroje"));
    exec();
    return zapisano_;
}

void TformKrojeCenowek::Wypelnij()
{
    wypelnia_ = true;
    const TBazaKrojow& baza = kroje_;
    clbKroje->clear();
    cbDomyslnyKroj->clear();
    // One row per layout, always LiczbaKrojow of them; UstawNazwe and bZapiszClick index rows as
    // n-1.
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n) {
        auto* pozycja = new QListWidgetItem(baza.Nazwa(n), clbKroje);
        pozycja->setFlags(pozycja->flags() | Qt::ItemIsUserCheckable);
        pozycja->setCheckState(baza.Aktywny(n) ? Qt::Checked : Qt::Unchecked);
    }
    cbDomyslnyKroj->addItems(PozycjeWyboruKroju(baza));
    const int domyslny = baza.krojDomyslny;
    // The stored default is 1-based; a value outside 1..LiczbaKrojow shows no choice, which a
    // later save stores as 0.
    cbDomyslnyKroj->setCurrentIndex(domyslny >= 1 && domyslny <= TBazaKrojow::LiczbaKrojow ? domyslny - 1 : -1);
    // Nothing selected, so clbKrojeClick disables every button until the operator picks a layout.
    clbKroje->setCurrentRow(-1);
    clbKroje->clearSelection();
    clbKrojeClick();
    wypelnia_ = false;
}

int TformKrojeCenowek::Wybrany() const
{
    const int wiersz = clbKroje->currentRow();
    // Only a selected current row counts: selected row 4 gives layout 5; no row, or an unselected
    // current one, gives 0.
    return wiersz >= 0 && clbKroje->item(wiersz)->isSelected() ? wiersz + 1 : 0;
}

void TformKrojeCenowek::clbKrojeClick()
{
    // The list's current row alone (it takes one with the focus) is no choice of the operator.
    const bool wybrany = Wybrany() > 0;
    for (QPushButton* b : {bEdytuj, bDomyslne, bImportuj, eExportuj, bZapisz})
        b->setEnabled(wybrany);
}

// The name of layout n in both lists, also in place of "-" for a layout not in use.
void TformKrojeCenowek::UstawNazwe(int n)
{
    const QString nazwa = kroje_.Nazwa(n);
    wypelnia_ = true;
    clbKroje->item(n - 1)->setText(nazwa);
    wypelnia_ = false;
    cbDomyslnyKroj->setItemText(n - 1, nazwa);
}

void TformKrojeCenowek::bEdytujClick()
{
    Edytuj(Wybrany());
}

void TformKrojeCenowek::Edytuj(int n)
{
    if (n < 1)
        return;
    // The designer works on a copy, which is then stored back as layout n and its name refreshed
    // in both lists.
    TKrojCenowki kopia = kroje_.Kroj(n);
    (void)Projektant().EdytujKroj(kopia, n);
    kroje_.Kroj(n) = kopia;
    UstawNazwe(n);
    zmieniono_ = true;
}

void TformKrojeCenowek::bDomyslneClick()
{
    const int n = Wybrany();
    QStringList wbudowane;
    for (int k = 1; k <= LiczbaKrojowWbudowanych; ++k)
        wbudowane << NazwaKrojuWbudowanego(k);
    int indeks = -1;
    // Leaving the picker with anything but OK changes nothing.
    if (WybierzZListy(this, QStringLiteral("tytul"), QStringLiteral("nazwa"), wbudowane, 200, indeks)
        != WynikDialogu::OK)
        return;
    // The picker's index is 0-based, built-in numbers 1-based: index 0 puts in built-in 1 as
    // layout n.
    if (indeks >= 0 && n >= 1) {
        WstawKrojWbudowany(kroje_, indeks + 1, n);
        // The picker shows the built-in also when the designer is left with "Anuluj".
        ZapiszPodglad(n);
    }
    // The designer opens on layout n after a built-in is put in; Edytuj returns at once when no
    // layout is selected.
    Edytuj(n);
}

void TformKrojeCenowek::bImportujClick()
{
    const int n = Wybrany();
    Srodowisko& s = srodowisko_;
    s.dziennik.DopiszLog(QStringLiteral("ImportSchematow"));
    const QString plik = s.komunikaty.WybierzPlikDoOdczytu(
        {.tytul = QStringLiteral("Importuj"), .katalog = s.katalog.Sciezka(), .filtr = FiltrKrojow, .nazwa = {},
         .wlasciciel = this});
    // An empty path means the file dialog was cancelled.
    if (plik.isEmpty() || n < 1)
        return;
    // Marked as changed before the import's result is known, so leaving after a failed import
    // still asks.
    zmieniono_ = true;
    if (ImportSchematow(s, plik, kroje_, n, this) == WynikImportu::Wczytany) {
        UstawNazwe(n);
        ZapiszPodglad(n);
    }
}

void TformKrojeCenowek::eExportujClick()
{
    const int n = Wybrany();
    Srodowisko& s = srodowisko_;
    s.dziennik.DopiszLog(QStringLiteral("ExportSchematow"));
    const QString katalog = s.katalog.Sciezka();
    QString plik = s.komunikaty.WybierzPlikDoZapisu(
        {.tytul = QStringLiteral("Exportuj"), .katalog = katalog, .filtr = FiltrKrojow,
         .nazwa = katalog + u'/' + NazwaPliku(kroje_.Nazwa(n)), .wlasciciel = this});
    if (plik.isEmpty() || n < 1)
        return;
    // A name typed without an extension gets ".kri": "kroj" becomes "kroj.kri", while "kroj.txt"
    // is kept.
    if (QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".kri");
    if (!ExportSchematow(s, kroje_.Kroj(n), plik))
        s.komunikaty.Blad(QStringLiteral("Nie można zapisać kroju do pliku \"%1\".").arg(plik), this);
}

void TformKrojeCenowek::bZapiszClick()
{
    TBazaKrojow& baza = kroje_;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        baza.Kroj(n).aktywny = clbKroje->item(n - 1)->checkState() == Qt::Checked;
    // A combo with no choice (index -1) stores 0.
    baza.krojDomyslny = cbDomyslnyKroj->currentIndex() + 1;
    Srodowisko& s = srodowisko_;
    if (!ZapiszKroje(s, baza)) {
        // Nothing the operator set is lost: the window stays open to try again.
        s.komunikaty.Blad(QStringLiteral("Nie można zapisać krojów cenówek do pliku \"%1\".").arg(SciezkaKrojow(s)),
                          this);
        return;
    }
    // Read by OtworzKroje once exec returns.
    zapisano_ = true;
    zmieniono_ = false;
    accept();
}

void TformKrojeCenowek::reject()
{
    // With no changes the window closes without asking.
    if (zmieniono_
        && !srodowisko_.komunikaty.PytanieDomyslnieNie(PytanieBezZapisu, this))
        return;
    QDialog::reject();
}

void TformKrojeCenowek::ZapiszPodglad(int n)
{
    const Srodowisko& s = srodowisko_;
    // A preview that cannot be written is reported with its path; the layout itself is already in
    // the store.
    if (!ZapiszPodgladKroju(s.katalog, n, kroje_.Kroj(n), {.aktywny = std::nullopt, .teraz = QDateTime::currentDateTime()},
                            s.locale))
        srodowisko_.komunikaty.Blad(TekstBleduPodgladu(SciezkaPodgladu(s.katalog, n)), this);
}
