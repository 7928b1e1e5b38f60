/*
 * Looks up barcodes one by one while the window stays open. bZnajdzClick runs the lookup on a copy
 * of the import settings, emits Szukano after every lookup, shows a centred hint for a code with
 * no rows, and otherwise appends the query's current row as a product with one label, emitting
 * DodanoTowar or telling the operator the table is full. SzukajPoKodzie clears the box and runs
 * the window modally; the hint window is optional and is set with UstawPodpowiedz.
 */
#include "dialogs/okna/fWybPask.h"

#include "core/okna/Wysrodkuj.h"
#include "dialogs/okna/fHint.h"
#include "core/Srodowisko.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/ZapytanieTowarow.h"
#include "wspolne/JednostkiDialogu.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Tytul = QStringLiteral("Szukanie po kodzie paskowym");

} // namespace

TformWybPaskowy::TformWybPaskowy(const MagazynyImportu& import, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint), import_(import)
{
    setObjectName(QStringLiteral("formWybPaskowy"));
    setWindowTitle(Tytul);

    lZnajdz = new QLabel(QStringLiteral("Znajdź"), this);
    lZnajdz->setObjectName(QStringLiteral("Label1"));
    eSzukany = new QLineEdit(this);
    eSzukany->setObjectName(QStringLiteral("eSzukany"));
    lZnajdz->setBuddy(eSzukany);
    bZnajdz = new QPushButton(QStringLiteral("Znajdź"), this);
    bZnajdz->setObjectName(QStringLiteral("bZnajdz"));
    // Znajdź is the default button, so Enter in the box searches; it stays disabled while the box
    // is empty.
    bZnajdz->setDefault(true);
    bZnajdz->setEnabled(false);
    bZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    bZamknij->setObjectName(QStringLiteral("Button1"));
    // Without this, Zamknij could become the default on focus, and Enter would close the window.
    bZamknij->setAutoDefault(false);
    for (QPushButton* b : {bZnajdz, bZamknij})
        b->setMinimumSize(75, 25);
    connect(eSzukany, &QLineEdit::textChanged, this, [this](const QString& tekst) { bZnajdz->setEnabled(!tekst.isEmpty()); });
    connect(bZnajdz, &QPushButton::clicked, this, &TformWybPaskowy::bZnajdzClick);
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::reject);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(10, 8, 10, 8);
    uklad->addWidget(lZnajdz, 0, 0, 1, 2);
    uklad->addWidget(eSzukany, 1, 0);
    uklad->addWidget(bZnajdz, 1, 1);
    uklad->addWidget(bZamknij, 1, 2);
    uklad->setColumnStretch(0, 1);
    // Never smaller than the layout needs, nor than 328 x 74 dialog units converted with this
    // font.
    setFixedSize(uklad->minimumSize().expandedTo(JednostkiDialogu(font()).ZProjektu({328, 74})));
    Wysrodkuj(*this);
}

void TformWybPaskowy::SzukajPoKodzie()
{
    setWindowTitle(Tytul);
    eSzukany->clear();
    exec();
}

void TformWybPaskowy::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    eSzukany->setFocus();
}

// The whole text is selected afterwards, so that the next scan replaces it.
void TformWybPaskowy::bZnajdzClick()
{
    const QString kod = eSzukany->text();
    if (kod.isEmpty())
        return;
    // ZnajdzKod and DodajTowar both work on this copy; the row added is its query's current row.
    MagazynyImportu m = import_;
    // A failed lookup has shown the database's message.
    const WynikZapytania wynik = ZnajdzKod(m, kod);
    // Emitted after every lookup, failed or not.
    emit Szukano();
    if (wynik.ok && wynik.wiersze == 0) {
        // With no hint window set, or one already destroyed, a missing code is passed over
        // silently.
        if (podpowiedz_)
            podpowiedz_->PokazPodpowiedz(0, 0, CzasPodpowiedzi, QStringLiteral("Brak towaru o kodzie: ") + kod + u'.',
                                         true, RodzajPodpowiedzi::Informacja);
    } else if (wynik.ok) {
        // A false result means the product was not added, which is reported as a full table.
        if (DodajTowar(m, *m.zapytanie.BiezacyWiersz(), KtoreTowary::Wszystkie, LiczbaCenowek::Jedna))
            emit DodanoTowar();
        else
            m.srodowisko.komunikaty.Informacja(TekstPelnejTabeli(), this);
    }
    eSzukany->selectAll();
    eSzukany->setFocus();
}

void TformWybPaskowy::UstawPodpowiedz(TformHint* podpowiedz)
{
    // Held by QPointer, so a hint window destroyed later reads as null.
    podpowiedz_ = podpowiedz;
}
