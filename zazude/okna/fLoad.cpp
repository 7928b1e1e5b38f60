#include "okna/fLoad.h"

#include "logika/KodyWyniku.h"
#include "logika/WidokOkna.h"
#include "wspolne/JednostkiDialogu.h"
#include "okna/fInfo.h"
#include "okna/fWynik.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdio>

namespace {

// The window's size in dialog units, and the margin around its contents.
constexpr int Szerokosc = 240;
constexpr int Wysokosc = 145;
constexpr int Margines = 7;
constexpr int RozmiarIkony = 32; // pixels, whatever the font

const QString NotaIni = QStringLiteral("Konfiguracja została zapisana w pliku LOAD.INI!");
const QString NotaIr = QStringLiteral("Transmisja przez urządzenie IR (dok 80xx/83xx/85xx lub IR7xx)!");

// The longest texts the full-width lines show: the time left of a long transfer with the speed,
// a file of tens of megabytes, the largest counters of the diagnostic line. The window is wide
// enough for them in its font.
QStringList NajdluzszeWiersze()
{
    Diagnostyka d;
    d.licznik_nak = 101;
    d.licznik_nieznanych = 999;
    d.licznik_brak_odpowiedzi = 9999;
    d.licznik_bledow_zapisu = 9999;
    d.bajtowOdpowiedzi = 2;
    d.pierwszyBajt = d.drugiBajt = 0xDD; // the widest hexadecimal digits
    return {TekstStatusu(0x5000, 99'999'999, 11'520, true).value_or(QString()), TekstWyslano(99'999'999, 99'999'999),
            TekstDiagnostyki(d).trimmed(), NotaIni, NotaIr};
}

QLabel* Ikona(QWidget* rodzic, const char* nazwa, QStyle::StandardPixmap obraz, QPoint gdzie)
{
    auto* ikona = new QLabel(rodzic);
    ikona->setObjectName(QLatin1String(nazwa));
    ikona->setPixmap(rodzic->style()->standardIcon(obraz).pixmap(RozmiarIkony, RozmiarIkony));
    ikona->setGeometry(QRect(gdzie, QSize(RozmiarIkony, RozmiarIkony)));
    return ikona;
}

QLabel* Napis(QWidget* rodzic, const char* nazwa, const QString& tekst, QRect gdzie, Qt::Alignment wyrownanie)
{
    auto* napis = new QLabel(tekst, rodzic);
    napis->setObjectName(QLatin1String(nazwa));
    napis->setGeometry(gdzie);
    napis->setAlignment(wyrownanie);
    return napis;
}

// Prints a text for scripts, which see no window.
void Wypisz(std::FILE* strumien, const QString& tekst)
{
    std::fputs(tekst.toLocal8Bit().constData(), strumien);
    std::fputc('\n', strumien);
    std::fflush(strumien);
}

// The help is a table laid out with tabs: its box is as wide as its longest line, so that no line
// is wrapped.
void PokazPomocWOknie(QWidget* rodzic)
{
    QMessageBox pomoc(QMessageBox::Information, QStringLiteral("Pomoc"), TekstPomocy(), QMessageBox::Ok, rodzic);
    if (auto* tekst = pomoc.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        tekst->setWordWrap(false);
        tekst->setMinimumWidth(tekst->sizeHint().width());
    }
    pomoc.exec();
}

} // namespace

QString TekstPomocy()
{
    return QStringLiteral(
        "ZAZUDE.EXE [-p<port>] [-b<szybkość>] [-i<tryb>] [-e<czas>] [plik]\n\n"
        " -p<port>\twybór portu komunikacyjnego COM\n\t\t<port> 1, 2, 3 ... 256\n"
        " -b<szybkość>\twybór szybkości transmisji\n\t\t<szybkość> 115200, 57600, 38400, 19200, 9600\n"
        " -i<tryb>  \ttransmisja przez IR\n\t\t<tryb> TAK, NIE, AUTO\n"
        " -e<czas>\twybór sposobu zakończenia programu\n"
        "\t\t<czas> KLAWISZ lub wartość opóźnienia w sekundach\t\n"
        " plik\t\tnazwa pliku (może być łącznie ze ścieżką dostepu)\n\n"
        "Wywołanie bez parametrów i pliku LOAD.INI jest równoważne:\n"
        "ZAZUDE.EXE -p1 -b115200 -iAUTO -eKLAWISZ a\n");
}

TformLoad::TformLoad(std::atomic<bool>& przerwano, QWidget* rodzic)
    : QWidget(rodzic), przerwano_(przerwano), sygnalizator_(SygnalizatorSystemu())
{
    setObjectName(QStringLiteral("Load"));
    setWindowTitle(QStringLiteral("ZAZUDE"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    setFont(CzcionkaDialogu());
    Zbuduj();
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    Pokaz(StanOkna{});
}

TformLoad::~TformLoad() = default;

// Laid out in dialog units of the window's font; the full-width lines, and with them the window,
// grow beyond the design's width where the longest texts need it.
void TformLoad::Zbuduj()
{
    const JednostkiDialogu j(font());
    const QFontMetrics miary(font());
    int wiersz = 0;
    for (const QString& tekst : NajdluzszeWiersze())
        wiersz = std::max(wiersz, miary.horizontalAdvance(tekst));
    const int margines = j.X(Margines);
    const int szerokosc = std::max(j.X(Szerokosc), wiersz + 2 * margines);
    wiersz = szerokosc - 2 * margines;
    setFixedSize(szerokosc, j.Y(Wysokosc));

    const int gora = j.Y(Margines);
    const int prawaIkona = szerokosc - margines - RozmiarIkony;
    iStart = Ikona(this, "iStart", QStyle::SP_MessageBoxInformation, {margines, gora});
    iInstrukcja = Ikona(this, "iInstrukcja", QStyle::SP_FileDialogInfoView, {margines, gora});
    iTransmisjaL = Ikona(this, "iTransmisjaL", QStyle::SP_ComputerIcon, {margines, gora});
    iTransmisjaP = Ikona(this, "iTransmisjaP", QStyle::SP_DriveFDIcon, {prawaIkona, gora});
    iOczekiwanie = Ikona(this, "iOczekiwanie", QStyle::SP_BrowserReload, {prawaIkona, gora});

    // The instructions take up to seven lines beside the icon, over the hidden transfer lines.
    const int tekstOd = margines + RozmiarIkony + margines;
    lTekst = Napis(this, "lTekst", QString(), {tekstOd, j.Y(5), szerokosc - tekstOd - margines, 7 * miary.lineSpacing()},
                   Qt::AlignLeft | Qt::AlignTop);
    const int wysokoscWiersza = j.Y(10);
    const int animacjaOd = margines + RozmiarIkony + margines / 2;
    lAnimacja = Napis(this, "lAnimacja", QString(),
                      {animacjaOd, gora + (RozmiarIkony - wysokoscWiersza) / 2, szerokosc - 2 * animacjaOd, wysokoscWiersza},
                      Qt::AlignCenter);
    const auto linia = [&](int y) { return QRect(margines, j.Y(y), wiersz, wysokoscWiersza); };
    lStatus = Napis(this, "lStatus", QString(), linia(40), Qt::AlignLeft | Qt::AlignVCenter);
    pbPostep = new QProgressBar(this);
    pbPostep->setObjectName(QStringLiteral("pbPostep"));
    pbPostep->setRange(0, 100);
    pbPostep->setGeometry(linia(52));
    lWyslano = Napis(this, "lWyslano", QString(), linia(64), Qt::AlignCenter);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setGeometry(margines / 2, j.Y(77), szerokosc - margines, 4);
    lNotaIni = Napis(this, "lNotaIni", NotaIni, linia(81), Qt::AlignLeft | Qt::AlignVCenter);
    lNotaIr = Napis(this, "lNotaIr", NotaIr, linia(91), Qt::AlignLeft | Qt::AlignVCenter);
    lDiagnostyka = Napis(this, "lDiagnostyka", QString(), linia(101), Qt::AlignLeft | Qt::AlignVCenter);

    const QRect przycisk = j.Prostokat(0, 124, 50, 14);
    bInformacje = new QPushButton(QStringLiteral("Informacje"), this);
    bInformacje->setObjectName(QStringLiteral("bInformacje"));
    bInformacje->setGeometry(przycisk.translated(margines, 0));
    connect(bInformacje, &QPushButton::clicked, this, &TformLoad::bInformacjeClick);
    bAnuluj = new QPushButton(this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    bAnuluj->setGeometry(przycisk.translated(szerokosc - margines - przycisk.width(), 0));
    connect(bAnuluj, &QPushButton::clicked, this, &TformLoad::anulowano);
}

void TformLoad::Pokaz(const StanOkna& stan)
{
    iStart->setVisible(stan.ikonaStartu);
    iInstrukcja->setVisible(stan.ikonaInstrukcji);
    iTransmisjaL->setVisible(stan.ikonyTransmisji);
    iTransmisjaP->setVisible(stan.ikonyTransmisji && !stan.ikonaOczekiwania);
    iOczekiwanie->setVisible(stan.ikonaOczekiwania);
    lTekst->setText(stan.tekst);
    lTekst->setVisible(stan.tekstWidoczny);
    lAnimacja->setText(stan.animacja);
    lAnimacja->setVisible(stan.animacjaWidoczna);
    lStatus->setText(stan.status);
    lStatus->setVisible(stan.statusWidoczny);
    pbPostep->setValue(stan.procent);
    pbPostep->setVisible(stan.postepWidoczny);
    lWyslano->setText(stan.wyslano);
    lWyslano->setVisible(stan.wyslanoWidoczne);
    lNotaIni->setEnabled(stan.notaIniZapisany);
    lNotaIr->setEnabled(stan.notaIr);
    lDiagnostyka->setText(stan.diagnostyka.trimmed());
    lDiagnostyka->setVisible(stan.diagnostykaWidoczna);
    bAnuluj->setText(stan.przycisk);
    setWindowTitle(stan.tytul);
}

void TformLoad::PokazUstawienia(const ustawienia& u)
{
    ustawienia_ = u;
    if (info_)
        info_->UstawUstawienia(u);
}

void TformLoad::UstawPokazanie(SposobPokazania sposob, bool naWierzchu)
{
    if (naWierzchu)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (sposob) {
    case SposobPokazania::Zminimalizowany: showMinimized(); break;
    case SposobPokazania::Przywrocony: showNormal(); break;
    case SposobPokazania::Domyslny: show(); break;
    }
}

void TformLoad::PokazPomoc(SposobKonca koniec)
{
    if (koniec == SposobKonca::Natychmiast)
        Wypisz(stdout, TekstPomocy());
    else
        PokazPomocWOknie(this);
    emit this->koniec(KodWyniku::Sukces);
}

void TformLoad::Zakoncz(int kod, SposobKonca koniec, int sekundy)
{
    if (koniec == SposobKonca::Natychmiast) {
        if (kod != KodWyniku::Sukces)
            Wypisz(stderr, KodWyniku::Komunikat(kod));
        emit this->koniec(kod);
        return;
    }
    if (info_)
        info_->reject();
    sygnalizator_->MignijRaz(*this);
    lStatus->hide();
    sygnalizator_->Zagraj(kod == KodWyniku::Sukces ? Dzwiek::Informacja : Dzwiek::Blad);
    TformWynik wynik(kod, koniec == SposobKonca::Odliczanie ? sekundy : 0, this);
    wynik.exec();
    emit this->koniec(kod);
}

void TformLoad::UstawSygnalizator(std::unique_ptr<Sygnalizator> sygnalizator)
{
    sygnalizator_ = std::move(sygnalizator);
}

void TformLoad::bInformacjeClick()
{
    TformInfo info(this);
    info_ = &info;
    info.UstawUstawienia(ustawienia_);
    info.exec();
}

void TformLoad::keyPressEvent(QKeyEvent* zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Escape)
        przerwano_ = true;
    else
        QWidget::keyPressEvent(zdarzenie);
}

void TformLoad::closeEvent(QCloseEvent* zdarzenie)
{
    zdarzenie->ignore();
    emit anulowano();
}
