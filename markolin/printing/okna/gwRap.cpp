#include "printing/okna/gwRap.h"

#include "core/Srodowisko.h"
#include "printing/RysujStrone.h"
#include "printing/ZapisanePdf.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The zoom's first step: the whole page fitted; step n shows it n times as large.
constexpr int KrokCalejStrony = 1;
constexpr int OstatniKrok = 10;
// Grey around the fitted page, so that its edges show.
constexpr int MarginesStrony = 6;
// Of the screen's height the preview takes on opening.
constexpr double CzescEkranu = 0.9;

const QString CalaStrona = QStringLiteral("Cała strona");
const QString Powiekszenie = QStringLiteral("Powiększenie ×%1");

} // namespace

// The paint box of the preview: the page shown, drawn by the page routine at the preview's scale.
class ObrazStrony final : public QWidget {
public:
    ObrazStrony(TfRaport& okno, QWidget* rodzic) : QWidget(rodzic), okno_(okno)
    {
        setObjectName(QStringLiteral("Image"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter malarz(this);
        okno_.RysujPodglad(malarz);
    }

private:
    TfRaport& okno_;
};

TfRaport::TfRaport(Srodowisko& srodowisko, QWidget* parent) : QDialog(parent), RaportDrukarki(srodowisko)
{
    setObjectName(QStringLiteral("fRaport"));
    Zbuduj();
    resize(435, 427);
}

TfRaport::~TfRaport() = default;

void TfRaport::Zbuduj()
{
    const auto przycisk = [this](const char* nazwa, const QString& tekst, const QString& podpowiedz) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setAutoRaise(true);
        return b;
    };
    sbDrukuj = przycisk("SpeedButton1", QStringLiteral("Drukuj"), QStringLiteral("Drukuj wszystkie strony"));
    sbZapiszPdf = przycisk("sbZapiszPdf", QStringLiteral("PDF"), QStringLiteral("Zapisz wydruk jako plik PDF"));
    sbZamknij = przycisk("SpeedButton2", QStringLiteral("Zamknij"), QStringLiteral("Zamknij podgląd"));
    lStrona = new QLabel(this);
    lStrona->setObjectName(QStringLiteral("Label1"));
    lStrona->setAlignment(Qt::AlignCenter);
    pasekStron = new QScrollBar(Qt::Horizontal, this);
    pasekStron->setObjectName(QStringLiteral("ScrollBar1"));
    pasekStron->setRange(1, 1);
    pasekStron->setPageStep(1);
    pasekStron->setMinimumWidth(80);
    suwakZoomu = new QSlider(Qt::Horizontal, this);
    suwakZoomu->setObjectName(QStringLiteral("TrackBar1"));
    suwakZoomu->setRange(KrokCalejStrony, OstatniKrok);
    suwakZoomu->setValue(KrokCalejStrony);
    suwakZoomu->setPageStep(1);
    suwakZoomu->setTickPosition(QSlider::TicksBothSides);
    suwakZoomu->setMaximumWidth(120);
    suwakZoomu->setToolTip(QStringLiteral("Powiększenie"));
    lPowiekszenie = new QLabel(CalaStrona, this);
    lPowiekszenie->setObjectName(QStringLiteral("lPowiekszenie"));
    lPowiekszenie->setMinimumWidth(
        std::max(lPowiekszenie->fontMetrics().horizontalAdvance(CalaStrona),
                 lPowiekszenie->fontMetrics().horizontalAdvance(Powiekszenie.arg(OstatniKrok))));

    auto* pPasek = new QWidget(this);
    pPasek->setObjectName(QStringLiteral("Panel1"));
    auto* pasek = new QHBoxLayout(pPasek);
    pasek->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : {static_cast<QWidget*>(sbDrukuj), static_cast<QWidget*>(sbZapiszPdf),
                       static_cast<QWidget*>(sbZamknij)})
        pasek->addWidget(w);
    pasek->addWidget(lStrona, 1);
    pasek->addWidget(pasekStron, 1);
    pasek->addWidget(suwakZoomu);
    pasek->addWidget(lPowiekszenie);

    obszarStrony = new QScrollArea(this);
    obszarStrony->setObjectName(QStringLiteral("ScrollBox1"));
    obszarStrony->setAlignment(Qt::AlignCenter);
    PanelImage = new QWidget;
    PanelImage->setObjectName(QStringLiteral("PanelImage"));
    PanelImage->setAutoFillBackground(true);
    PanelImage->setPalette(QPalette(Qt::white));
    auto* wypelnienie = new QVBoxLayout(PanelImage);
    wypelnienie->setContentsMargins(0, 0, 0, 0);
    wypelnienie->addWidget(new ObrazStrony(*this, PanelImage));
    obszarStrony->setWidget(PanelImage);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pPasek);
    uklad->addWidget(obszarStrony, 1);

    connect(pasekStron, &QScrollBar::valueChanged, this, &TfRaport::pasekStronChange);
    connect(suwakZoomu, &QSlider::valueChanged, this, &TfRaport::suwakZoomuChange);
    connect(sbDrukuj, &QToolButton::clicked, this, &TfRaport::sbDrukujClick);
    connect(sbZamknij, &QToolButton::clicked, this, &QDialog::accept);
    connect(sbZapiszPdf, &QToolButton::clicked, this, &TfRaport::sbZapiszPdfClick);

    // Shortcuts rather than key handlers: the page area would take Page Up / Page Down to scroll.
    const auto klawisz = [this](Qt::Key k, auto cel) {
        connect(new QShortcut(QKeySequence(k), this), &QShortcut::activated, this, cel);
    };
    klawisz(Qt::Key_PageDown, [this] { IdzDoStrony(Strona() + 1); });
    klawisz(Qt::Key_PageUp, [this] { IdzDoStrony(Strona() - 1); });
    klawisz(Qt::Key_Home, [this] { IdzDoStrony(pasekStron->minimum()); });
    klawisz(Qt::Key_End, [this] { IdzDoStrony(pasekStron->maximum()); });
}

// A new job starts with its whole first page.
bool TfRaport::DokumentStart(int drukarka, const TKrojCenowki& kroj)
{
    if (!RaportDrukarki::DokumentStart(drukarka, kroj))
        return false;
    suwakZoomu->setValue(KrokCalejStrony);
    pasekStron->setRange(1, 1);
    pasekStron->setValue(1);
    return true;
}

int TfRaport::Strona() const
{
    return pasekStron->value();
}

bool TfRaport::PokazOknoDrukarki(QPrinter& drukarka)
{
    QPrintDialog okno(&drukarka, this);
    okno.setOption(QAbstractPrintDialog::PrintToFile, false);
    return okno.exec() == QDialog::Accepted;
}

void TfRaport::PokazPodglad()
{
    setWindowTitle(tytul);
    pasekStron->setRange(1, std::max(1, zapis.LiczbaStron()));
    UstawRozmiarOkna();
    layout()->activate();
    UstawStale();
    PokazNumerStrony();
    exec();
}

// Large enough for the whole page at most of the screen's height, the page's shape kept; a
// window the operator made larger stays as it is.
void TfRaport::UstawRozmiarOkna()
{
    const QRect ekran = screen()->availableGeometry();
    const QSize obramowanie = size() - obszarStrony->maximumViewportSize() + QSize(2, 2) * MarginesStrony;
    const QSize strona = StronaDrukarkiPx().scaled(
        ekran.size() - obramowanie - QSize(0, int(ekran.height() * (1 - CzescEkranu))), Qt::KeepAspectRatio);
    const QSize rozmiar = size().expandedTo(strona + obramowanie).boundedTo(ekran.size());
    if (rozmiar == size())
        return;
    resize(rozmiar);
    move(ekran.center() - rect().center());
}

// The page of the preview: the printer's page divided by the zoom, the paper taken as A4; the
// zoom fits the page into the page area, then multiplies it by the zoom's step.
void TfRaport::UstawStale()
{
    srodowisko_.dziennik.DopiszLog(QStringLiteral("Start-gwRap.UstawStale"));
    const QSize obszar = obszarStrony->maximumViewportSize() - QSize(2, 2) * MarginesStrony;
    zoom_ = ZoomCalejStrony(StronaDrukarkiPx(), obszar) / suwakZoomu->value();
    skala_ = ObliczStalePodgladu(StronaDrukarkiPx(), zoom_, DpiKropekDrukarki());
    PanelImage->setFixedSize(skala_.stronaPx);
}

void TfRaport::PokazNumerStrony()
{
    lStrona->setText(QStringLiteral("Strona nr : %1/%2").arg(pasekStron->value()).arg(pasekStron->maximum()));
}

void TfRaport::PokazPowiekszenie()
{
    const int krok = suwakZoomu->value();
    lPowiekszenie->setText(krok == KrokCalejStrony ? CalaStrona : Powiekszenie.arg(krok));
}

void TfRaport::IdzDoStrony(int strona)
{
    pasekStron->setValue(std::clamp(strona, pasekStron->minimum(), pasekStron->maximum()));
}

void TfRaport::pasekStronChange()
{
    if (WydrukWToku)
        return;
    PokazNumerStrony();
    PanelImage->update();
}

void TfRaport::suwakZoomuChange()
{
    PokazPowiekszenie();
    if (WydrukWToku)
        return;
    obszarStrony->verticalScrollBar()->setValue(0);
    UstawStale();
    PanelImage->update();
}

void TfRaport::resizeEvent(QResizeEvent* zdarzenie)
{
    QDialog::resizeEvent(zdarzenie);
    if (WydrukWToku || !isVisible())
        return;
    UstawStale();
}

// Printing from the preview: a new document on the job's printer; the preview keeps its job and scale.
void TfRaport::sbDrukujClick()
{
    ZglosPlikPdf(DrukujPonownie());
}

void TfRaport::sbZapiszPdfClick()
{
    WyborPliku wybor;
    wybor.tytul = QStringLiteral("Zapisz wydruk jako PDF");
    wybor.katalog = srodowisko_.katalog.Plik(QStringLiteral("Wydruki"));
    wybor.filtr = QStringLiteral("Pliki PDF (*.pdf)");
    wybor.wlasciciel = this;
    QDir().mkpath(wybor.katalog);
    QString sciezka = srodowisko_.komunikaty.WybierzPlikDoZapisu(wybor);
    if (sciezka.isEmpty())
        return;
    if (!sciezka.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        sciezka += QStringLiteral(".pdf");
    ZglosPlikPdf(ZapiszJakoPdf(sciezka));
}

// A PDF written from the preview ("PDF", or "Drukuj" on "Plik PDF") is named at once, over the preview.
void TfRaport::ZglosPlikPdf(const WynikWydruku& wynik)
{
    if (wynik.Udany() && !wynik.sciezka.isEmpty())
        ZglosZapisanePdf(srodowisko_.komunikaty, {wynik.sciezka}, this);
}

void TfRaport::RysujPodglad(QPainter& malarz)
{
    if (WydrukWToku)
        return;
    RysujStrone(pasekStron->value(), malarz, Kroj(), skala_, zapis);
}
