/*
 * The dialog picks the label on a partly used sheet at which a print job starts. The sheet grid,
 * the spin box, the "Następna wolna" button and the opening position all go through Ustaw, which
 * keeps the spin box and the grid showing the same label. WybierzPozycjeStartowa reads the next
 * free position remembered for the printer and layout, opens the dialog modally and returns the
 * spin box's value when OK is pressed.
 */
#include "printing/okna/fPozycjaStartowa.h"

#include "layouts/TKrojCenowki.h"
#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/okna/SiatkaKartki.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

const QString Tytul = QStringLiteral("Pozycja startowa");
const QString TekstKroju = QStringLiteral("Krój \"%1\": %2 x %3 etykiet na kartce");
const QString ZacznijOd = QStringLiteral("Zacznij od etykiety:");
const QString NastepnaWolna = QStringLiteral("Następna wolna");
const QString Ok = QStringLiteral("OK");
const QString Anuluj = QStringLiteral("Anuluj");

QPushButton* Przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic)
{
    auto* przycisk = new QPushButton(tekst, rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    return przycisk;
}

} // namespace

fPozycjaStartowa::fPozycjaStartowa(const TKrojCenowki& kroj, int pozycja, int nastepnaWolna, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fPozycjaStartowa"));
    setWindowTitle(Tytul);
    // At least 1, so the range 1..naKartce stays valid even for a layout reporting no labels: 0
    // gives 1, and the spin box then holds only 1.
    const int naKartce = int(std::max<qint64>(kroj.EtykietNaKartce(), 1));

    auto* lKroj = new QLabel(TekstKroju.arg(kroj.nazwaKroju).arg(kroj.ilePoziomo).arg(kroj.ilePionowo), this);
    lKroj->setObjectName(QStringLiteral("lKroj"));
    siatka = new SiatkaKartki(kroj.ilePoziomo, kroj.ilePionowo, kroj.szerEtykiety, kroj.wysEtykiety, this);
    siatka->setObjectName(QStringLiteral("siatka"));
    sePozycja = new QSpinBox(this);
    sePozycja->setObjectName(QStringLiteral("sePozycja"));
    sePozycja->setRange(1, naKartce);
    bNastepnaWolna = Przycisk(NastepnaWolna, "bNastepnaWolna", this);
    bOk = Przycisk(Ok, "bOk", this);
    bAnuluj = Przycisk(Anuluj, "bAnuluj", this);
    bOk->setDefault(true);

    auto* lZacznijOd = new QLabel(ZacznijOd, this);
    lZacznijOd->setObjectName(QStringLiteral("lZacznijOd"));
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(lZacznijOd);
    wiersz->addWidget(sePozycja);
    wiersz->addWidget(bNastepnaWolna);
    wiersz->addStretch();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lKroj);
    uklad->addWidget(siatka, 1);
    uklad->addLayout(wiersz);
    uklad->addLayout(przyciski);

    connect(siatka, &SiatkaKartki::Wybrano, this, &fPozycjaStartowa::Ustaw);
    connect(sePozycja, &QSpinBox::valueChanged, this, &fPozycjaStartowa::Ustaw);
    // The remembered position may not fit this layout. With 3 x 8 = 24 labels, a value of 30
    // becomes 24 and 0 becomes 1. It is clamped once, here, and captured by value.
    const int nastepna = std::clamp(nastepnaWolna, 1, naKartce);
    connect(bNastepnaWolna, &QPushButton::clicked, this, [this, nastepna] { Ustaw(nastepna); });
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Clamped like the button's position and set after the connections, so the grid shows it as
    // well as the spin box.
    Ustaw(std::clamp(pozycja, 1, naKartce));
    resize(420, 520);
}

int fPozycjaStartowa::Pozycja() const
{
    return sePozycja->value();
}

void fPozycjaStartowa::Ustaw(int pozycja)
{
    // setValue emits valueChanged only when the value changes, so a grid click re-enters Ustaw
    // once with the same value and stops there.
    sePozycja->setValue(pozycja);
    siatka->UstawPozycje(pozycja);
}

std::optional<int> WybierzPozycjeStartowa(const KatalogProgramu& katalog, const TKrojCenowki& kroj, int numer,
                                          int drukarka, int pozycja, QWidget* rodzic)
{
    // QList::value returns a default-constructed entry for an index outside the printer list
    // instead of failing.
    const int nastepna = UstawieniaDrukarek(katalog).NastepnaWolna(CzytajListeDrukarek().value(drukarka), numer,
                                                                    int(kroj.EtykietNaKartce()));
    fPozycjaStartowa okno(kroj, pozycja, nastepna, rodzic);
    // Anuluj, or closing the window, gives any result other than Accepted, so no position is
    // returned.
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    return okno.Pozycja();
}
