#include "okna/fLoad.h"

#include "logika/KodyWyniku.h"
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

#include <cstdio>

namespace {

QLabel* Ikona(QWidget* rodzic, const char* nazwa, QStyle::StandardPixmap obraz, QPoint gdzie)
{
    auto* ikona = new QLabel(rodzic);
    ikona->setObjectName(QLatin1String(nazwa));
    ikona->setPixmap(rodzic->style()->standardIcon(obraz).pixmap(32, 32));
    ikona->setGeometry(QRect(gdzie, QSize(32, 32)));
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

TformLoad::TformLoad(std::atomic<bool>& przerwano, QWidget* rodzic) : QWidget(rodzic), przerwano_(przerwano)
{
    setObjectName(QStringLiteral("Load"));
    setWindowTitle(QStringLiteral("ZAZUDE"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    setFixedSize(360, 236);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    Zbuduj();
    Pokaz(StanOkna{});
}

TformLoad::~TformLoad() = default;

void TformLoad::Zbuduj()
{
    iStart = Ikona(this, "iStart", QStyle::SP_MessageBoxInformation, {12, 12});
    iInstrukcja = Ikona(this, "iInstrukcja", QStyle::SP_FileDialogInfoView, {12, 12});
    iTransmisjaL = Ikona(this, "iTransmisjaL", QStyle::SP_ComputerIcon, {12, 12});
    iTransmisjaP = Ikona(this, "iTransmisjaP", QStyle::SP_DriveFDIcon, {316, 12});
    iOczekiwanie = Ikona(this, "iOczekiwanie", QStyle::SP_BrowserReload, {316, 12});
    lTekst = Napis(this, "lTekst", QString(), {52, 8, 300, 100}, Qt::AlignLeft | Qt::AlignTop);
    lAnimacja = Napis(this, "lAnimacja", QString(), {52, 18, 256, 16}, Qt::AlignCenter);
    lStatus = Napis(this, "lStatus", QString(), {12, 56, 336, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    pbPostep = new QProgressBar(this);
    pbPostep->setObjectName(QStringLiteral("pbPostep"));
    pbPostep->setRange(0, 100);
    pbPostep->setGeometry(12, 76, 336, 18);
    lWyslano = Napis(this, "lWyslano", QString(), {12, 98, 336, 16}, Qt::AlignCenter);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setGeometry(8, 118, 344, 4);
    lNotaIni = Napis(this, "lNotaIni", QStringLiteral("Konfiguracja została zapisana w pliku LOAD.INI!"),
                     {12, 126, 336, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    lNotaIr = Napis(this, "lNotaIr", QStringLiteral("Transmisja przez urządzenie IR (dok 80xx/83xx/85xx lub IR7xx)!"),
                    {12, 144, 336, 16}, Qt::AlignLeft | Qt::AlignVCenter);
    lDiagnostyka = Napis(this, "lDiagnostyka", QString(), {12, 162, 336, 16}, Qt::AlignLeft | Qt::AlignVCenter);

    bInformacje = new QPushButton(QStringLiteral("Informacje"), this);
    bInformacje->setObjectName(QStringLiteral("bInformacje"));
    bInformacje->setGeometry(12, 196, 100, 28);
    connect(bInformacje, &QPushButton::clicked, this, &TformLoad::bInformacjeClick);
    bAnuluj = new QPushButton(this);
    bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    bAnuluj->setGeometry(248, 196, 100, 28);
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
        QMessageBox(QMessageBox::Information, QStringLiteral("Pomoc"), TekstPomocy(), QMessageBox::Ok, this).exec();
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
    QApplication::alert(this);
    lStatus->hide();
    QApplication::beep();
    TformWynik wynik(kod, koniec == SposobKonca::Odliczanie ? sekundy : 0, this);
    wynik.exec();
    emit this->koniec(kod);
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
