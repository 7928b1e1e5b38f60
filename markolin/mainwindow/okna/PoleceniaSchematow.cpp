/*
 * Binds three main-menu actions to the scheme editor and the collector window. Each click looks
 * the window up anew in the main window's window set, and the command does nothing when that
 * window is absent. Reading the collector is followed by a refresh of the product list.
 */
#include "mainwindow/okna/PoleceniaSchematow.h"

#include "devices/okna/fSpisownik.h"
#include "mainwindow/okna/fMain.h"
#include "schemes/okna/fSchematy.h"

#include <QAction>

// The main window is the QObject parent, so this object and its connections end with it.
PoleceniaSchematow::PoleceniaSchematow(TformMain& okno) : QObject(&okno), okno_(okno)
{
    const MenuGlowne& m = okno.Menu();
    connect(m.miSchematyNowy, &QAction::triggered, this, &PoleceniaSchematow::miSchematyNowyClick);
    connect(m.miSchematyOtworz, &QAction::triggered, this, &PoleceniaSchematow::miSchematyOtworzClick);
    connect(m.miSpisownikOdczyt, &QAction::triggered, this, &PoleceniaSchematow::miSpisownikOdczytClick);
}

void PoleceniaSchematow::miSchematyNowyClick()
{
    if (TformSchemat* schemat = okno_.Okna().schemat.data())
        schemat->Nowy();
}

void PoleceniaSchematow::miSchematyOtworzClick()
{
    if (TformSchemat* schemat = okno_.Okna().schemat.data())
        schemat->Otworz();
}

void PoleceniaSchematow::miSpisownikOdczytClick()
{
    TformSpisownik* spisownik = okno_.Okna().spisownik.data();
    if (!spisownik)
        return;
    spisownik->OdczytajSpisownik(&okno_);
    // The products appended so far stay, also after a failure half-way.
    okno_.OdswiezListe();
}
