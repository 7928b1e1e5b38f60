#include "dialogs/okna/fWybPask.h"

#include "core/okna/Wysrodkuj.h"
#include "dialogs/okna/fHint.h"
#include "program/TProgram.h"
#include "shopdb/ImportTowarow.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Tytul = QStringLiteral("Szukanie po kodzie paskowym");

} // namespace

TformWybPaskowy::TformWybPaskowy(TProgram& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint), program_(program)
{
    setObjectName(QStringLiteral("formWybPaskowy"));
    setWindowTitle(Tytul);

    Label1 = new QLabel(QStringLiteral("Znajdź"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    eSzukany = new QLineEdit(this);
    eSzukany->setObjectName(QStringLiteral("eSzukany"));
    Label1->setBuddy(eSzukany);
    bZnajdz = new QPushButton(QStringLiteral("Znajdź"), this);
    bZnajdz->setObjectName(QStringLiteral("bZnajdz"));
    bZnajdz->setDefault(true);
    bZnajdz->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    for (QPushButton* b : {bZnajdz, Button1})
        b->setMinimumSize(75, 25);
    connect(eSzukany, &QLineEdit::textChanged, this, [this](const QString& tekst) { bZnajdz->setEnabled(!tekst.isEmpty()); });
    connect(bZnajdz, &QPushButton::clicked, this, &TformWybPaskowy::bZnajdzClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(10, 8, 10, 8);
    uklad->addWidget(Label1, 0, 0, 1, 2);
    uklad->addWidget(eSzukany, 1, 0);
    uklad->addWidget(bZnajdz, 1, 1);
    uklad->addWidget(Button1, 1, 2);
    uklad->setColumnStretch(0, 1);
    setFixedSize(uklad->minimumSize().expandedTo(QSize(328, 74)));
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
    MagazynyImportu m = program_.DoImportu();
    // A failed lookup has shown the database's message.
    const WynikZapytania wynik = ZnajdzKod(m, kod);
    emit Szukano();
    if (wynik.ok && wynik.wiersze == 0) {
        if (podpowiedz_)
            podpowiedz_->PokazPodpowiedz(0, 0, CzasPodpowiedzi, QStringLiteral("Brak towaru o kodzie: ") + kod + u'.',
                                         true, RodzajPodpowiedzi::Informacja);
    } else if (wynik.ok) {
        if (DodajTowar(m, *program_.Towary.BiezacyWiersz(), KtoreTowary::Wszystkie, LiczbaCenowek::Jedna))
            emit DodanoTowar();
        else
            program_.srodowisko.komunikaty.Informacja(TekstPelnejTabeli(), this);
    }
    eSzukany->selectAll();
    eSzukany->setFocus();
}

void TformWybPaskowy::UstawPodpowiedz(TformHint* podpowiedz)
{
    podpowiedz_ = podpowiedz;
}
