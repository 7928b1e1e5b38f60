#include "dialogs/okna/fHint.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int SzerokoscPanelu2 = 25;

QScreen* EkranPunktu(QPoint punkt, bool srodek)
{
    QScreen* ekran = srodek ? nullptr : QGuiApplication::screenAt(punkt);
    return ekran ? ekran : QGuiApplication::primaryScreen();
}

} // namespace

TformHint::TformHint(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("formHint"));
    setWindowOpacity(240.0 / 255.0);
    setCursor(Qt::BusyCursor);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(LewyNapisu, GornyNapisu);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));

    SpeedButton1 = new QToolButton(Panel2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("X"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    QFont gruby = SpeedButton1->font();
    gruby.setBold(true);
    SpeedButton1->setFont(gruby);
    connect(SpeedButton1, &QToolButton::clicked, this, &TformHint::Zamknij);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TformHint::Zamknij);

    UstawKolor(palette().color(QPalette::ToolTipBase));
}

void TformHint::PokazPodpowiedz(int x, int y, int czas, const QString& tekst, bool srodek, RodzajPodpowiedzi rodzaj)
{
    if (rodzaj == RodzajPodpowiedzi::Informacja)
        UstawKolor(palette().color(QPalette::ToolTipBase));
    else if (rodzaj == RodzajPodpowiedzi::Ostrzezenie)
        UstawKolor(QColor(255, 164, 164));

    Label1->setText(tekst);
    Label1->adjustSize();
    setFixedSize(Label1->width() + 2 * LewyNapisu, Label1->height() + 2 * GornyNapisu);
    Timer1->stop();

    const QPoint punkt(x, y);
    move(PolozeniePodpowiedzi(punkt, size(), EkranPunktu(punkt, srodek)->geometry(), srodek));

    if (czas == CzasPodpowiedzi::Modalnie) {
        hide();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        exec();
        return;
    }
    if (const int ms = CzasZamknieciaPodpowiedzi(czas, tekst); ms > 0)
        Timer1->start(ms);
    const QPointer<QWidget> aktywne = QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    // Some platforms activate every window they show: the keyboard goes back where it was.
    if (aktywne && aktywne != this)
        aktywne->activateWindow();
    repaint();
}

void TformHint::keyPressEvent(QKeyEvent* zdarzenie)
{
    switch (zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: Zamknij(); break;
    default: QDialog::keyPressEvent(zdarzenie);
    }
}

void TformHint::resizeEvent(QResizeEvent* zdarzenie)
{
    QDialog::resizeEvent(zdarzenie);
    Panel1->setGeometry(rect());
    const int ramka = Panel1->frameWidth();
    Panel2->setGeometry(width() - ramka - SzerokoscPanelu2, ramka, SzerokoscPanelu2, height() - 2 * ramka);
    SpeedButton1->setGeometry(0, 0, SzerokoscPanelu2, std::min(SzerokoscPanelu2, Panel2->height()));
}

void TformHint::UstawKolor(const QColor& kolor)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kolor);
    setPalette(paleta);
    for (QFrame* panel : {Panel1, Panel2}) {
        panel->setAutoFillBackground(true);
        panel->setPalette(paleta);
    }
}

void TformHint::Zamknij()
{
    Timer1->stop();
    hide(); // also ends a modal note's exec()
}
