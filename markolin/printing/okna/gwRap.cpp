#include "printing/okna/gwRap.h"

#include "core/Srodowisko.h"
#include "printing/RysujStrone.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double ZoomNaStarcie = 4.0;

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
    SpeedButton1 = przycisk("SpeedButton1", QStringLiteral("Drukuj"), QStringLiteral("Drukuj wszystkie strony"));
    sbZapiszPdf = przycisk("sbZapiszPdf", QStringLiteral("PDF"), QStringLiteral("Zapisz wydruk jako plik PDF"));
    SpeedButton2 = przycisk("SpeedButton2", QStringLiteral("Zamknij"), QStringLiteral("Zamknij podgląd"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(1, 1);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setMinimumWidth(80);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(1, 10);
    TrackBar1->setValue(int(ZoomNaStarcie));
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setMaximumWidth(120);
    TrackBar1->setToolTip(QStringLiteral("Pomniejszenie"));

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pasek = new QHBoxLayout(Panel1);
    pasek->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(sbZapiszPdf),
                       static_cast<QWidget*>(SpeedButton2)})
        pasek->addWidget(w);
    pasek->addWidget(Label1, 1);
    pasek->addWidget(ScrollBar1, 1);
    pasek->addWidget(TrackBar1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignCenter);
    PanelImage = new QWidget;
    PanelImage->setObjectName(QStringLiteral("PanelImage"));
    PanelImage->setAutoFillBackground(true);
    PanelImage->setPalette(QPalette(Qt::white));
    auto* wypelnienie = new QVBoxLayout(PanelImage);
    wypelnienie->setContentsMargins(0, 0, 0, 0);
    wypelnienie->addWidget(new ObrazStrony(*this, PanelImage));
    ScrollBox1->setWidget(PanelImage);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(ScrollBox1, 1);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TfRaport::ScrollBar1Change);
    connect(TrackBar1, &QSlider::valueChanged, this, &TfRaport::TrackBar1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfRaport::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::accept);
    connect(sbZapiszPdf, &QToolButton::clicked, this, &TfRaport::sbZapiszPdfClick);
}

// A new job starts at zoom 4 on its first page.
bool TfRaport::DokumentStart(int drukarka, const TKrojCenowki& kroj)
{
    if (!RaportDrukarki::DokumentStart(drukarka, kroj))
        return false;
    zoom_ = ZoomNaStarcie;
    TrackBar1->setValue(int(ZoomNaStarcie));
    ScrollBar1->setRange(1, 1);
    ScrollBar1->setValue(1);
    return true;
}

int TfRaport::Strona() const
{
    return ScrollBar1->value();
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
    ScrollBar1->setRange(1, std::max(1, zapis.LiczbaStron()));
    UstawStale();
    PokazNumerStrony();
    exec();
}

// The page of the preview: the printer's page divided by the zoom, the paper taken as A4.
void TfRaport::UstawStale()
{
    srodowisko_.dziennik.DopiszLog(QStringLiteral("Start-gwRap.UstawStale"));
    skala_ = ObliczStalePodgladu(StronaDrukarkiPx(), zoom_);
    PanelImage->setFixedSize(skala_.stronaPx);
}

void TfRaport::PokazNumerStrony()
{
    Label1->setText(QStringLiteral("Strona nr : %1/%2").arg(ScrollBar1->value()).arg(ScrollBar1->maximum()));
}

void TfRaport::ScrollBar1Change()
{
    if (WydrukWToku)
        return;
    PokazNumerStrony();
    PanelImage->update();
}

void TfRaport::TrackBar1Change()
{
    if (WydrukWToku)
        return;
    ScrollBox1->verticalScrollBar()->setValue(0);
    zoom_ = TrackBar1->value();
    UstawStale();
    PanelImage->update();
}

void TfRaport::resizeEvent(QResizeEvent* zdarzenie)
{
    QDialog::resizeEvent(zdarzenie);
    if (WydrukWToku || !isVisible())
        return;
    zoom_ = TrackBar1->value();
    UstawStale();
}

// Printing from the preview: a new document on the job's printer; the preview keeps its job and scale.
void TfRaport::SpeedButton1Click()
{
    (void)DrukujPonownie();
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
    (void)ZapiszJakoPdf(sciezka);
}

void TfRaport::RysujPodglad(QPainter& malarz)
{
    if (WydrukWToku)
        return;
    RysujStrone(ScrollBar1->value(), malarz, Kroj(), skala_, zapis);
}
