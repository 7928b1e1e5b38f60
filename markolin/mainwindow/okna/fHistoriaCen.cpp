/*
 * Builds and fills the "Historia cen" dialog. The constructor lays out the product label, the
 * reduction line, the chart, the empty-log notice and the change table once. Wypelnij refreshes
 * them for one product on each call: it reads that product's changes from the price log by its
 * reduction key, arranges them with UlozHistorieCen into a HistoriaCen, writes the reduction text,
 * fills the table from the history's rows and finally hands the history to the chart. Pokaz is
 * Wypelnij followed by centring and a modal exec, so every opening reads the log again.
 */
#include "mainwindow/okna/fHistoriaCen.h"

#include "core/FormatLiczby.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/okna/Wysrodkuj.h"
#include "mainwindow/HistoriaCen.h"
#include "mainwindow/TekstyHistoriiCen.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/WykresCen.h"
#include "printing/EtykietyWydruku.h"
#include "shopdb/ZapisCen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize RozmiarOkna(900, 620);

// Prices are kept as whole grosze; dividing by 100.0 gives the amount the price pattern formats
// with the locale's separators, e.g. 1299 becomes 12.99.
QString TekstCeny(qint64 grosze, const QLocale& locale)
{
    return FormatujLiczbe(TekstyOknaGlownego::WzorzecCeny, double(grosze) / 100.0, locale);
}

// The item is created without an owner; QTableWidget::setItem takes it over. Vertical centring is
// always added to the horizontal alignment asked for.
QTableWidgetItem* Komorka(const QString& tekst, Qt::Alignment wyrownanie)
{
    auto* komorka = new QTableWidgetItem(tekst);
    komorka->setTextAlignment(wyrownanie | Qt::AlignVCenter);
    return komorka;
}

} // namespace

TformHistoriaCen::TformHistoriaCen(const Srodowisko& srodowisko, ZapisCen& ceny, const TOpcje& opcje,
                                   QWidget* parent)
    : QDialog(parent), srodowisko_(srodowisko), ceny_(ceny), opcje_(opcje)
{
    using namespace TekstyHistoriiCen;
    setObjectName(QStringLiteral("formHistoriaCen"));
    setWindowTitle(Tytul);
    lTowar = new QLabel(this);
    lTowar->setObjectName(QStringLiteral("lTowar"));
    QFont pogrubiona = lTowar->font();
    pogrubiona.setBold(true);
    // The product's name stands out at 15% above the label's default size, e.g. 10 pt becomes 11.5
    // pt.
    pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.15);
    lTowar->setFont(pogrubiona);
    lObnizka = new QLabel(this);
    lObnizka->setObjectName(QStringLiteral("lObnizka"));
    lBrakCen = new QLabel(BrakCen, this);
    lBrakCen->setObjectName(QStringLiteral("lBrakCen"));
    lBrakCen->setAlignment(Qt::AlignCenter);
    // The chart keeps its own copy of the environment's locale.
    wykres_ = new WykresCen(srodowisko.locale, this);

    // The table starts with no rows; WypelnijListe sets the row count for each product.
    tZmianyCen = new QTableWidget(0, 3, this);
    tZmianyCen->setObjectName(QStringLiteral("tZmianyCen"));
    tZmianyCen->setHorizontalHeaderLabels({KolumnaData, KolumnaCena, KolumnaZmiana});
    tZmianyCen->verticalHeader()->hide();
    // Read-only, selected by whole rows, with the three columns sharing the width equally.
    tZmianyCen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tZmianyCen->setSelectionBehavior(QAbstractItemView::SelectRows);
    tZmianyCen->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* bZamknij = new QPushButton(Zamknij, this);
    bZamknij->setObjectName(QStringLiteral("bZamknij"));
    bZamknij->setDefault(true);
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::accept);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bZamknij);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lTowar);
    uklad->addWidget(lObnizka);
    // With stretch factors 3, 1 and 1, the chart takes three shares of the spare height. The
    // notice and the table each take one, but the notice is visible only when the chart and the
    // table are hidden.
    uklad->addWidget(wykres_, 3);
    uklad->addWidget(lBrakCen, 1);
    uklad->addWidget(tZmianyCen, 1);
    uklad->addLayout(przyciski);
    bZamknij->setFocus();
    resize(RozmiarOkna);
}

void TformHistoriaCen::Pokaz(const tPLU& produkt)
{
    Wypelnij(produkt);
    Wysrodkuj(*this);
    exec();
}

void TformHistoriaCen::Wypelnij(const tPLU& produkt)
{
    using namespace TekstyHistoriiCen;
    const QLocale& locale = srodowisko_.locale;
    // The key under which the price log keeps this product's prices; it depends on the product and
    // the options, and it is also shown beside the name.
    const QString& klucz = EtykietyWydruku::KluczObnizki(produkt, opcje_);
    lTowar->setText(Towar(produkt.Nazwa, klucz));
    const std::vector<ZmianaCeny> zmiany = ceny_.Dziennik().Zmiany(klucz);
    // The history covers DniDziennikaCen days ending at the log's own today, not the system
    // clock's.
    HistoriaCen h = UlozHistorieCen(zmiany, ceny_.Dzisiaj(), DniDziennikaCen);

    // Emptiness is judged from the raw log entries. Whether or not they are shown, the reduction
    // text, the table and the chart are all set below, so none keeps the previous product's data.
    const bool puste = zmiany.empty();
    lBrakCen->setVisible(puste);
    lObnizka->setVisible(!puste);
    wykres_->setVisible(!puste);
    tZmianyCen->setVisible(!puste);
    // The reduction day in the locale's short date format, its price and the lowest price before
    // it, both through TekstCeny, and TekstObnizki's wording.
    if (h.obnizka)
        lObnizka->setText(OpisObnizki(locale.toString(h.obnizka->dzien, QLocale::ShortFormat),
                                  TekstCeny(h.obnizka->cena, locale), TekstCeny(h.obnizka->najnizsza, locale),
                                  TekstObnizki(*h.obnizka)));
    else
        lObnizka->setText(BezObnizki);
    // The table is filled before the history is moved into the chart; h must not be used after the
    // move.
    WypelnijListe(h);
    wykres_->Ustaw(std::move(h));
}

void TformHistoriaCen::WypelnijListe(const HistoriaCen& h)
{
    const QLocale& locale = srodowisko_.locale;
    // Selection and current item are dropped first, so a row chosen for the previous product is
    // not left highlighted.
    tZmianyCen->clearSelection();
    tZmianyCen->setCurrentItem(nullptr);
    // setRowCount drops surplus rows or adds empty ones, which the loop then fills.
    tZmianyCen->setRowCount(int(h.zmiany.size()));
    for (int r = 0; r < int(h.zmiany.size()); ++r) {
        const WierszZmianyCeny& w = h.zmiany[size_t(r)];
        // A row without a change value is the first record and shows PierwszyZapis; otherwise the
        // change in grosze is shown in the currency unit, e.g. 150 as 1.50.
        const QString zmiana = w.zmiana ? FormatujLiczbe(TekstyHistoriiCen::WzorzecZmiany, double(*w.zmiana) / 100.0, locale)
                                        : TekstyHistoriiCen::PierwszyZapis;
        tZmianyCen->setItem(r, 0, Komorka(locale.toString(w.dzien, QLocale::ShortFormat), Qt::AlignLeft));
        tZmianyCen->setItem(r, 1, Komorka(TekstCeny(w.grosze, locale), Qt::AlignRight));
        tZmianyCen->setItem(r, 2, Komorka(zmiana, Qt::AlignRight));
    }
}
