/*
 * Shows a product load's progress on the splash. Pokaz sets the status line, the bar's range with
 * the bar at its start, and the counter line. Tekst, Zakres and Ustaw each change one part.
 * Zamknij resets the bar and clears the counter line, and every call ends in Odswiez.
 */
#include "schemes/okna/PostepNaSplashu.h"

#include "core/okna/splash.h"

#include <QLabel>
#include <QProgressBar>

void PostepNaSplashu::Pokaz(const QString& tekst, int od, int doKroku, const QString& krok)
{
    splash_.lStatus->setText(tekst);
    splash_.PasekPostepu->setRange(od, doKroku);
    splash_.PasekPostepu->setValue(od);
    splash_.lStatusOpis->setText(krok);
    Odswiez();
}

void PostepNaSplashu::Tekst(const QString& tekst)
{
    splash_.lStatus->setText(tekst);
    Odswiez();
}

void PostepNaSplashu::Zakres(int od, int doKroku)
{
    splash_.PasekPostepu->setRange(od, doKroku);
    Odswiez();
}

void PostepNaSplashu::Ustaw(int pozycja, const QString& krok)
{
    splash_.PasekPostepu->setValue(pozycja);
    splash_.lStatusOpis->setText(krok);
    Odswiez();
}

void PostepNaSplashu::Zamknij()
{
    splash_.PasekPostepu->reset();
    splash_.lStatusOpis->clear();
    Odswiez();
}

void PostepNaSplashu::Odswiez()
{
    // A hidden splash is skipped; repaint() paints at once instead of waiting for the event loop.
    if (splash_.isVisible())
        splash_.repaint();
}
