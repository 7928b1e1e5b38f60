#pragma once

#include "mainwindow/okna/MagazynyOknaGlownego.h"

#include <QObject>

class TformMain;

// The commands that work with the shop database: "Wczytaj tylko zmienione", "Wybierz z listy",
// "Wybierz z dokumentu", "Znajdź po kodzie paskowym", "Kompaktowanie rejestru wydruków" and
// "Konfiguracja". After each, the main list and the product browser show what changed.
class PoleceniaBazy : public QObject {
    Q_OBJECT
public:
    PoleceniaBazy(TformMain& okno, const MagazynyOknaGlownego& magazyny);

private:
    void WczytajZmienione();
    void WybierzZListy();
    void WybierzZDokumentu();
    void SzukajPoKodzie();
    void KompaktujRejestr();
    void Konfiguruj();
    // The windows' news reach the main list and the browser; connected once, when first used.
    void PolaczOkna();
    void PokazWynikPrzegladarki();

    TformMain& okno_;
    MagazynyOknaGlownego m_;
};
