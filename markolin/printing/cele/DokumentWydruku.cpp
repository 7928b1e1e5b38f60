#include "printing/cele/DokumentWydruku.h"

#include "printing/TSkalaStrony.h"

#include <QPagedPaintDevice>

QSize DokumentWydruku::RozmiarStronyPx()
{
    return {Urzadzenie().width(), Urzadzenie().height()};
}

QSize DokumentWydruku::RozmiarPapieruMm()
{
    return {Urzadzenie().widthMM(), Urzadzenie().heightMM()};
}

double DokumentWydruku::DpiKropek()
{
    return ObliczStaleDrukarki(RozmiarStronyPx(), RozmiarPapieruMm()).DpiX();
}

WynikWydruku DokumentWydruku::Rozpocznij()
{
    if (!malarz_.begin(&Urzadzenie()))
        return NieRozpoczeto();
    // The one place where a device's pages meet its calibration: the page routine and whatever
    // else draws on Malarz() know nothing of it. The painter keeps it from page to page.
    const TSkalaStrony skala = ObliczStaleDrukarki(RozmiarStronyPx(), RozmiarPapieruMm());
    malarz_.setWorldTransform(kalibracja_.NaUrzadzenie(skala.skalaX, skala.skalaY));
    return WynikWydruku::Sukces(SciezkaPdf());
}

WynikWydruku DokumentWydruku::NowaStrona()
{
    if (!malarz_.isActive() || !Urzadzenie().newPage())
        return NieRozpoczeto();
    return WynikWydruku::Sukces(SciezkaPdf());
}

WynikWydruku DokumentWydruku::Zakoncz()
{
    if (!malarz_.isActive())
        return NieRozpoczeto();
    const bool zakonczyl = malarz_.end();
    WynikWydruku wynik = PoZakonczeniu(zakonczyl);
    zakonczony_ = wynik.Udany();
    return wynik;
}

bool DokumentWydruku::Porzuc()
{
    if (malarz_.isActive())
        malarz_.end();
    return !zakonczony_;
}
