/*
 * Drives the splash's status label, step label and progress bar. Each call returns at once when
 * the splash has been destroyed, since the QPointer is then null, and the splash is repainted only
 * while it is visible.
 */
#include "shopdb/okna/PostepSplasha.h"

#include "core/okna/splash.h"

#include <QLabel>
#include <QProgressBar>

void PostepSplasha::Pokaz(const QString& tekst, int od, int doKroku, const QString& krok)
{
    if (!splash_)
        return;
    splash_->lStatus->setText(tekst);
    splash_->lStatusOpis->setText(krok);
    splash_->PasekPostepu->setRange(od, doKroku);
    splash_->PasekPostepu->setValue(od);
    // Only the Zamknij mode brings the splash up; in Zostaw it is expected to be shown already.
    if (po_ == PoWczytaniu::Zamknij) {
        splash_->show();
        splash_->raise();
    }
    Odmaluj();
}

void PostepSplasha::Tekst(const QString& tekst)
{
    if (!splash_)
        return;
    splash_->lStatus->setText(tekst);
    Odmaluj();
}

void PostepSplasha::Zakres(int od, int doKroku)
{
    if (!splash_)
        return;
    splash_->PasekPostepu->setRange(od, doKroku);
    Odmaluj();
}

void PostepSplasha::Ustaw(int pozycja, const QString& krok)
{
    if (!splash_)
        return;
    splash_->PasekPostepu->setValue(pozycja);
    splash_->lStatusOpis->setText(krok);
    Odmaluj();
}

void PostepSplasha::Zamknij()
{
    if (!splash_)
        return;
    if (po_ == PoWczytaniu::Zamknij) {
        splash_->close();
        return;
    }
    // In Zostaw the splash stays up with its status text, but the bar and the step label are
    // emptied.
    splash_->PasekPostepu->reset();
    splash_->lStatusOpis->clear();
    Odmaluj();
}

// The load keeps the program's thread busy: the splash paints now, not when the load is over.
void PostepSplasha::Odmaluj()
{
    if (splash_->isVisible())
        splash_->repaint();
}
