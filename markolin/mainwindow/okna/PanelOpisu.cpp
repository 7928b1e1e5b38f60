#include "mainwindow/okna/PanelOpisu.h"

#include "mainwindow/OpisTowaru.h"
#include "mainwindow/TekstyHistoriiCen.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/EtykietaOpisu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* Podpis(const QString& tekst, QWidget* rodzic)
{
    auto* podpis = new QLabel(tekst, rodzic);
    podpis->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return podpis;
}

} // namespace

PanelOpisu::PanelOpisu(QWidget* rodzic) : QGroupBox(TekstyOknaGlownego::PozostaleInformacje, rodzic)
{
    using namespace TekstyOknaGlownego;
    setObjectName(QStringLiteral("gbPozostaleInformacje"));
    const auto wartosc = [this](const char* nazwa) { return new EtykietaOpisu(QString::fromLatin1(nazwa), this); };
    lOpisGrupa = wartosc("lOpisGrupa");
    lOpisCenowka = wartosc("lOpisCenowka");
    lOpisJednostka = wartosc("lOpisJednostka");
    lOpisJednCala = wartosc("lOpisJednCala");
    lOpisCena1 = wartosc("lOpisCena1");
    lOpisCena2 = wartosc("lOpisCena2");
    lOpisCena3 = wartosc("lOpisCena3");
    lOpisCena4 = wartosc("lOpisCena4");
    lOpisGramatura = wartosc("lOpisGramatura");
    lOpisIloscDoDruku = wartosc("lOpisIloscDoDruku");
    lOpisOpis1 = wartosc("lOpisOpis1");
    lOpisOpis2 = wartosc("lOpisOpis2");
    lOpisNajnizsza30 = wartosc("lOpisNajnizsza30");
    auto* bHistoriaCen = new QPushButton(TekstyHistoriiCen::PrzyciskHistorii, this);
    bHistoriaCen->setObjectName(QStringLiteral("bHistoriaCen"));
    bHistoriaCen->setAutoDefault(false);
    bHistoriaCen->setFocusPolicy(Qt::NoFocus); // the list keeps the keyboard
    connect(bHistoriaCen, &QPushButton::clicked, this, &PanelOpisu::PokazHistorieCen);

    auto* siatka = new QGridLayout(this);
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(2);
    const auto para = [&](int wiersz, int kolumna, const QString& podpis, QWidget* pole) {
        siatka->addWidget(Podpis(podpis, this), wiersz, kolumna);
        siatka->addWidget(pole, wiersz, kolumna + 1);
    };
    para(0, 0, Grupa, lOpisGrupa);
    para(0, 2, Cenowka, lOpisCenowka);
    para(0, 4, IloscDoDruku, lOpisIloscDoDruku);
    para(1, 0, Jednostka, lOpisJednostka);
    para(1, 2, Gramatura, lOpisGramatura);
    // "Cena za 1 " + the normative unit, then the unit price.
    auto* cenaZa1 = new QHBoxLayout;
    cenaZa1->setSpacing(6);
    // The unit is short: a fixed place for it, so the price follows right after.
    lOpisJednCala->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lOpisJednCala->setFixedWidth(QFontMetrics(lOpisJednCala->font()).horizontalAdvance(QStringLiteral("kg/szt")));
    cenaZa1->addWidget(lOpisJednCala);
    cenaZa1->addWidget(lOpisCena4, 1);
    siatka->addWidget(Podpis(CenaZa1, this), 1, 4);
    siatka->addLayout(cenaZa1, 1, 5);
    para(2, 0, Cena1, lOpisCena1);
    para(2, 2, Cena2, lOpisCena2);
    para(2, 4, Cena3, lOpisCena3);
    siatka->addWidget(Podpis(Opis1, this), 3, 0);
    siatka->addWidget(lOpisOpis1, 3, 1, 1, 5);
    siatka->addWidget(Podpis(Opis2, this), 4, 0);
    siatka->addWidget(lOpisOpis2, 4, 1, 1, 5);
    siatka->addWidget(lOpisNajnizsza30, 5, 0, 1, 5);
    siatka->addWidget(bHistoriaCen, 5, 5, Qt::AlignRight);
    for (const int kolumna : {1, 3, 5})
        siatka->setColumnStretch(kolumna, 1);
}

void PanelOpisu::Pokaz(const OpisTowaru& o)
{
    lOpisGrupa->UstawTekst(o.grupa);
    if (o.cenowka)
        lOpisCenowka->UstawTekst(*o.cenowka);
    lOpisJednostka->UstawTekst(o.jednostka);
    lOpisJednCala->UstawTekst(o.jednostkaCala);
    lOpisCena1->UstawTekst(o.cena1);
    lOpisCena2->UstawTekst(o.cena2);
    lOpisCena3->UstawTekst(o.cena3);
    lOpisCena4->UstawTekst(o.cena4);
    lOpisGramatura->UstawTekst(o.gramatura);
    lOpisIloscDoDruku->UstawTekst(o.iloscDoDruku);
    lOpisOpis1->UstawTekst(o.opis1);
    lOpisOpis2->UstawTekst(o.opis2);
    lOpisNajnizsza30->UstawTekst(o.najnizsza30);
}

void PanelOpisu::Wyczysc()
{
    for (EtykietaOpisu* etykieta : findChildren<EtykietaOpisu*>())
        etykieta->UstawTekst({});
}
