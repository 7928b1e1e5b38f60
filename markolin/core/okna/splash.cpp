/*
 * The start-up splash: a frameless, always-on-top, partly transparent window of fixed size that
 * paints its own gradient and a price-label picture, with labels for the version, the build date
 * and two status lines, plus a progress bar the caller drives. ZamknijPo turns a delay into a
 * number of 100 ms timer ticks; tmZamknijTimer counts them down and closes the window once the
 * count is zero.
 */
#include "core/okna/splash.h"

#include "core/okna/Wysrodkuj.h"

#include <QDate>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

namespace {

// The build date shown as "z dnia": day 40286 counted from 30 December 1899.
const QDate DataWersji = QDate(1899, 12, 30).addDays(40286);
// Windows colour value 13014613 (0x00BBGGRR).
const QColor KolorTla(0x55, 0x96, 0xC6);

// Creates a white-text label at a fixed position; the parent widget owns it and deletes it with
// itself.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QRect& miejsce)
{
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    etykieta->setGeometry(miejsce);
    etykieta->setStyleSheet(QStringLiteral("color: white;"));
    return etykieta;
}

} // namespace

TformSplash::TformSplash(const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("formSplash"));
    setFixedSize(400, 255);
    // 200 of 255 is about 78 % opaque.
    setWindowOpacity(200.0 / 255.0);

    QLabel* lWersja = Etykieta(this, "lWersja", {200, 168, 188, 18});
    lWersja->setText(QStringLiteral("wer. 1.04.04"));
    lWersja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lWersja->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));

    QLabel* lZDnia = Etykieta(this, "lZDnia", {200, 184, 188, 18});
    // The date is written in the short format of the locale passed in.
    lZDnia->setText(QStringLiteral("z dnia: ") + locale.toString(DataWersji, QLocale::ShortFormat));
    lZDnia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Created empty and left public so the start-up steps write their text into them.
    lStatus = Etykieta(this, "lStatus", {12, 204, 376, 18});
    lStatusOpis = Etykieta(this, "lStatusOpis", {12, 220, 376, 18});

    PasekPostepu = new QProgressBar(this);
    PasekPostepu->setObjectName(QStringLiteral("ProgressBar1"));
    PasekPostepu->setGeometry(0, 241, 400, 14);
    PasekPostepu->setTextVisible(false);

    tmZamknij = new QTimer(this);
    tmZamknij->setObjectName(QStringLiteral("Timer1"));
    tmZamknij->setInterval(100);
    connect(tmZamknij, &QTimer::timeout, this, &TformSplash::tmZamknijTimer);

    // Called after setFixedSize so the centring uses the final size.
    Wysrodkuj(*this);
}

void TformSplash::ZamknijPo(int milisekundy)
{
    // Integer division: 250 ms gives 2, and the window closes at the third tick (2→1, 1→0, then
    // close), about 300 ms; anything below 100 ms gives 0 and closes at the first tick.
    odliczanie_ = milisekundy / tmZamknij->interval();
    tmZamknij->start();
}

void TformSplash::tmZamknijTimer()
{
    if (odliczanie_ <= 0) {
        tmZamknij->stop();
        close();
        return;
    }
    --odliczanie_;
}

void TformSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A vertical gradient from the top edge to the bottom, lighter at the top.
    QLinearGradient tlo(0, 0, 0, height());
    tlo.setColorAt(0.0, KolorTla.lighter(130));
    tlo.setColorAt(1.0, KolorTla.darker(140));
    p.fillRect(rect(), tlo);
    // A price label as the picture: a white card with a price on it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    // The brush's alpha of 40 lets the gradient show through the card.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRect(24, 20, 210, 100), 8, 8);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 30, QFont::Bold));
    p.drawText(QRect(24, 24, 200, 60), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("9,99"));
    p.setFont(QFont(QStringLiteral("Arial"), 11));
    p.drawText(QRect(36, 84, 190, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("zł / szt"));
    p.setFont(QFont(QStringLiteral("Arial"), 22, QFont::Bold));
    p.drawText(QRect(24, 124, 364, 44), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Markolin SQL"));
}
