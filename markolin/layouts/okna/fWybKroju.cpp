/*
 * Lets the operator pick a layout before printing. WybierzKroj fills the combo with its signals
 * blocked, sizes the window, calls cbKrojCenowkiChange once to set the labels, buttons and
 * preview, then runs the dialog; Wybierz records the result flags before closing. The preview pane
 * follows opcje_.PodgladEtykiety, which the tool button toggles; RysujPodglad paints the saved
 * preview bitmap scaled into the pane's current size. The start position lives in pozycja_, is
 * reset to 1 when the layout changes and is changed only through the wyborPozycji_ callback.
 */
#include "layouts/okna/fWybKroju.h"

#include "core/Srodowisko.h"
#include "core/TOpcje.h"
#include "layouts/PodgladyKrojow.h"
#include "layouts/TBazaKrojow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window's client size, with and without the preview pane.
constexpr int Szerokosc = 308;
// The heights are only floors: UstawWysokosc takes the larger of one of these and the layout's
// minimum height.
constexpr int WysokoscZPodgladem = 406;
constexpr int WysokoscBezPodgladu = 102;

} // namespace

TformWyborKroju::TformWyborKroju(const Srodowisko& srodowisko, const TBazaKrojow& kroje, TOpcje& opcje, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), srodowisko_(srodowisko), kroje_(kroje),
      opcje_(opcje)
{
    setObjectName(QStringLiteral("formWyborKroju"));
    setWindowTitle(QStringLiteral("Wybór kroju cenówki"));

    cbKrojCenowki = new QComboBox(this);
    cbKrojCenowki->setObjectName(QStringLiteral("cbKrojCenowki"));
    cbKrojCenowki->setMaxVisibleItems(15);
    // Fires on the operator's changes; WybierzKroj blocks it while refilling the list.
    connect(cbKrojCenowki, &QComboBox::currentIndexChanged, this, &TformWyborKroju::cbKrojCenowkiChange);
    auto* gbKroje = new QGroupBox(QStringLiteral("Kroje cenówek"), this);
    gbKroje->setObjectName(QStringLiteral("gbKroje"));
    auto* ukladKrojow = new QVBoxLayout(gbKroje);
    ukladKrojow->setContentsMargins(6, 2, 6, 6);
    ukladKrojow->addWidget(cbKrojCenowki);

    const auto etykieta = [this](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    lWymiary = etykieta("lWymiary", {});
    lIlNaStronie = etykieta("lIlNaStronie", {});
    lPozycjaNapis = etykieta("lPozycjaNapis", QStringLiteral("Od etykiety:"));
    lPozycja = etykieta("lPozycja", {});
    bPozycjaStartowa = new QPushButton(QStringLiteral("Pozycja startowa..."), this);
    bPozycjaStartowa->setObjectName(QStringLiteral("bPozycjaStartowa"));
    bPozycjaStartowa->setAutoDefault(false);
    connect(bPozycjaStartowa, &QPushButton::clicked, this, &TformWyborKroju::bPozycjaStartowaClick);
    sbPodglad = new QToolButton(this);
    sbPodglad->setObjectName(QStringLiteral("SpeedButton1"));
    sbPodglad->setText(QStringLiteral("..."));
    sbPodglad->setToolTip(QStringLiteral("Podglad etykiety"));
    connect(sbPodglad, &QToolButton::clicked, this, &TformWyborKroju::sbPodgladClick);

    bOk = new QPushButton(this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    bAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    bPodglad = new QPushButton(QStringLiteral("Podgląd"), this);
    bPodglad->setObjectName(QStringLiteral("bPodglad"));
    bAnuluj->setAutoDefault(false);
    bPodglad->setAutoDefault(false);
    connect(bOk, &QPushButton::clicked, this, [this] { Wybierz(false); });
    connect(bPodglad, &QPushButton::clicked, this, [this] { Wybierz(true); });
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    iPodgladKroju = new QLabel(this);
    iPodgladKroju->setObjectName(QStringLiteral("iPodgladKroju"));
    // Ignored so that the pixmap set on the label never grows the label or the window; the pane's
    // size comes from the layout alone and RysujPodglad paints to it.
    iPodgladKroju->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    gbPodglad = new QGroupBox(QStringLiteral("Podgląd kroju cenówki"), this);
    gbPodglad->setObjectName(QStringLiteral("gbPodglad"));
    (new QVBoxLayout(gbPodglad))->addWidget(iPodgladKroju);

    // The list takes the window's whole width, so that a name of 20 characters shows whole; the
    // size and the count under it, the buttons in a row at the bottom.
    auto* opis = new QGridLayout;
    opis->setContentsMargins(6, 0, 0, 0);
    opis->setVerticalSpacing(0);
    opis->addWidget(etykieta("lWymiaryNapis", QStringLiteral("Wymiary:")), 0, 0);
    opis->addWidget(lWymiary, 0, 1);
    opis->addWidget(etykieta("lIlNaStronieNapis", QStringLiteral("Ilość na stronie:")), 1, 0);
    opis->addWidget(lIlNaStronie, 1, 1);
    opis->addWidget(sbPodglad, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    opis->addWidget(lPozycjaNapis, 2, 0);
    auto* pozycja = new QHBoxLayout;
    pozycja->addWidget(lPozycja);
    pozycja->addStretch();
    pozycja->addWidget(bPozycjaStartowa);
    opis->addLayout(pozycja, 2, 1, 1, 2);
    opis->setColumnStretch(1, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    przyciski->addWidget(bPodglad);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 4, 6, 6);
    uklad->setSpacing(4);
    uklad->addWidget(gbKroje);
    uklad->addLayout(opis);
    uklad->addLayout(przyciski);
    // Stretch 1: the preview pane takes all spare height.
    uklad->addWidget(gbPodglad, 1);
}

std::optional<WyborKroju> TformWyborKroju::WybierzKroj(const QString& przycisk, int numer,
                                                      WyborPozycji wyborPozycji)
{
    wybrano_ = false;
    podglad_ = false;
    // An empty callback hides the start position row and its button.
    wyborPozycji_ = std::move(wyborPozycji);
    for (QWidget* w : std::initializer_list<QWidget*>{lPozycjaNapis, lPozycja, bPozycjaStartowa})
        w->setVisible(bool(wyborPozycji_));
    bOk->setText(przycisk);
    {
        // Without the blocker, clear, addItems and setCurrentIndex would each run
        // cbKrojCenowkiChange; it runs once below, after UstawWysokosc has sized the pane.
        const QSignalBlocker blokada(cbKrojCenowki);
        cbKrojCenowki->clear();
        cbKrojCenowki->addItems(PozycjeWyboruKroju(kroje_));
        // A number outside 1..LiczbaKrojow shows no choice, and the buttons then start disabled.
        cbKrojCenowki->setCurrentIndex(numer >= 1 && numer <= TBazaKrojow::LiczbaKrojow ? numer - 1 : -1);
    }
    UstawWysokosc();
    cbKrojCenowkiChange();
    exec();
    if (!wybrano_)
        return std::nullopt;
    // The combo's 0-based index becomes the layout number: index 2 gives layout 3.
    return WyborKroju{cbKrojCenowki->currentIndex() + 1, podglad_, pozycja_};
}

void TformWyborKroju::bPozycjaStartowaClick()
{
    const int n = cbKrojCenowki->currentIndex() + 1;
    if (!wyborPozycji_ || n < 1)
        return;
    // A callback result of nothing keeps the current position.
    if (const std::optional<int> pozycja = wyborPozycji_(n, pozycja_))
        UstawPozycje(*pozycja);
}

void TformWyborKroju::UstawPozycje(int pozycja)
{
    pozycja_ = pozycja;
    lPozycja->setText(QString::number(pozycja));
    // Re-lays the window at once, since the number's width may change.
    layout()->activate();
}

void TformWyborKroju::cbKrojCenowkiChange()
{
    const int n = cbKrojCenowki->currentIndex() + 1;
    // A position chosen belongs to the sheet of the layout it was chosen on.
    UstawPozycje(1);
    bPozycjaStartowa->setEnabled(n >= 1);
    // "Podgląd" also shows a layout that is not in use; with no layout chosen neither button works.
    bOk->setEnabled(kroje_.Aktywny(n));
    bPodglad->setEnabled(n >= 1);
    if (n < 1) {
        lWymiary->clear();
        lIlNaStronie->clear();
    } else {
        const TKrojCenowki& kroj = kroje_.Kroj(n);
        lWymiary->setText(TekstWymiarow(kroj));
        lIlNaStronie->setText(TekstIlosciNaStronie(kroj));
    }
    // Drawn only while the pane is shown; turning it on through sbPodgladClick draws it then.
    if (opcje_.PodgladEtykiety)
        RysujPodglad(n);
}

void TformWyborKroju::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The pane has its size only once the window is laid out for showing.
    if (opcje_.PodgladEtykiety)
        RysujPodglad(cbKrojCenowki->currentIndex() + 1);
}

void TformWyborKroju::sbPodgladClick()
{
    // The option lives in the shared TOpcje, so the pane's state carries over to later openings.
    opcje_.PodgladEtykiety = !opcje_.PodgladEtykiety;
    UstawWysokosc();
    if (opcje_.PodgladEtykiety)
        cbKrojCenowkiChange();
}

void TformWyborKroju::UstawWysokosc()
{
    const bool zPodgladem = opcje_.PodgladEtykiety;
    gbPodglad->setVisible(zPodgladem);
    // Invalidated first, so the minimum height read next counts the pane just shown or hidden.
    layout()->invalidate();
    const int potrzeba = layout()->minimumSize().height();
    setFixedSize(Szerokosc, std::max(zPodgladem ? WysokoscZPodgladem : WysokoscBezPodgladu, potrzeba));
    // Both layouts are activated now so the label has its new size before RysujPodglad reads it.
    layout()->activate();
    gbPodglad->layout()->activate();
}

void TformWyborKroju::RysujPodglad(int n)
{
    const QSize pole = iPodgladKroju->size();
    // The size is empty while the pane is hidden or not yet laid out; showEvent draws it again
    // once the window shows.
    if (pole.isEmpty())
        return;
    QPixmap obraz(pole);
    // Filled with the window colour so the parts the bitmap does not cover match the window.
    obraz.fill(palette().color(QPalette::Window));
    const QString plik = SciezkaPodgladu(srodowisko_.katalog, n);
    // No layout chosen or no preview file leaves the pane blank.
    const QImage bitmapa = n >= 1 && QFileInfo(plik).isFile() ? QImageReader(plik).read() : QImage();
    if (!bitmapa.isNull()) {
        QPainter malarz(&obraz);
        malarz.setRenderHint(QPainter::SmoothPixmapTransform);
        malarz.drawImage(DopasujDoPola(bitmapa.size(), pole), bitmapa);
    }
    iPodgladKroju->setPixmap(obraz);
}

void TformWyborKroju::Wybierz(bool podglad)
{
    // Both flags are set before accept, because WybierzKroj reads them once exec returns.
    podglad_ = podglad;
    wybrano_ = true;
    accept();
}
