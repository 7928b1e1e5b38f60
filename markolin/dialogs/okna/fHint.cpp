/*
 * Shows a short borderless note, centred on the screen or beside a point, and closes it again; the
 * one window is reused for every note. PokazPodpowiedz picks the colour, sizes the window to the
 * text plus fixed margins, places it and then either waits modally or shows it without taking the
 * keyboard, arming a single-shot timer if a time is given. The timer, the "X" button and Enter,
 * Return or Esc all end in Zamknij, which stops the timer and hides the window; resizeEvent keeps
 * the frame and the close column fitted to whatever size was set.
 */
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
    // A centred note always uses the primary screen; a point that lies on no screen also falls
    // back to it.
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

    pRamka = new QFrame(this);
    pRamka->setObjectName(QStringLiteral("Panel1"));
    pRamka->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pRamka->setLineWidth(1);

    lTekst = new QLabel(pRamka);
    lTekst->setObjectName(QStringLiteral("Label1"));
    lTekst->setTextFormat(Qt::PlainText);
    lTekst->move(LewyNapisu, GornyNapisu);

    pZamknij = new QFrame(pRamka);
    pZamknij->setObjectName(QStringLiteral("Panel2"));

    sbZamknij = new QToolButton(pZamknij);
    sbZamknij->setObjectName(QStringLiteral("SpeedButton1"));
    sbZamknij->setText(QStringLiteral("X"));
    sbZamknij->setAutoRaise(true);
    sbZamknij->setFocusPolicy(Qt::NoFocus);
    QFont gruby = sbZamknij->font();
    gruby.setBold(true);
    sbZamknij->setFont(gruby);
    connect(sbZamknij, &QToolButton::clicked, this, &TformHint::Zamknij);

    tmZamknij = new QTimer(this);
    tmZamknij->setObjectName(QStringLiteral("Timer1"));
    tmZamknij->setSingleShot(true);
    connect(tmZamknij, &QTimer::timeout, this, &TformHint::Zamknij);

    // Starts in the information colour, so a kind that PokazPodpowiedz does not recolour still has
    // a colour.
    UstawKolor(palette().color(QPalette::ToolTipBase));
}

void TformHint::PokazPodpowiedz(int x, int y, int czas, const QString& tekst, bool srodek, RodzajPodpowiedzi rodzaj)
{
    // Kinds other than these two keep the colour of the note before.
    if (rodzaj == RodzajPodpowiedzi::Informacja)
        UstawKolor(palette().color(QPalette::ToolTipBase));
    else if (rodzaj == RodzajPodpowiedzi::Ostrzezenie)
        UstawKolor(QColor(255, 164, 164));

    lTekst->setText(tekst);
    lTekst->adjustSize();
    // Margins on both sides: a 100 x 20 label gives a 196 x 52 window.
    setFixedSize(lTekst->width() + 2 * LewyNapisu, lTekst->height() + 2 * GornyNapisu);
    // A timer left from the previous note could otherwise hide this one early.
    tmZamknij->stop();

    const QPoint punkt(x, y);
    move(PolozeniePodpowiedzi(punkt, size(), EkranPunktu(punkt, srodek)->geometry(), srodek));

    if (czas == CzasPodpowiedzi::Modalnie) {
        // Activation is allowed again so that the modal note takes the keyboard.
        hide();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        exec();
        return;
    }
    // A non-positive result arms no timer, and the note stays until it is closed.
    if (const int ms = CzasZamknieciaPodpowiedzi(czas, tekst); ms > 0)
        tmZamknij->start(ms);
    // QPointer becomes null if that window is destroyed while this one is shown.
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
    pRamka->setGeometry(rect());
    const int ramka = pRamka->frameWidth();
    // The close column is 25 pixels wide inside the frame at the right edge: a 200 x 60 note with
    // a 1-pixel frame puts it at x 174, y 1, size 25 x 58.
    pZamknij->setGeometry(width() - ramka - SzerokoscPanelu2, ramka, SzerokoscPanelu2, height() - 2 * ramka);
    // The button is at most 25 pixels high, and lower only when the note is.
    sbZamknij->setGeometry(0, 0, SzerokoscPanelu2, std::min(SzerokoscPanelu2, pZamknij->height()));
}

void TformHint::UstawKolor(const QColor& kolor)
{
    QPalette paleta = palette();
    // Both panels get the same palette and fill their backgrounds, since otherwise they would not
    // paint the new colour over the dialog.
    paleta.setColor(QPalette::Window, kolor);
    setPalette(paleta);
    for (QFrame* panel : {pRamka, pZamknij}) {
        panel->setAutoFillBackground(true);
        panel->setPalette(paleta);
    }
}

void TformHint::Zamknij()
{
    tmZamknij->stop();
    hide(); // also ends a modal note's exec()
}
