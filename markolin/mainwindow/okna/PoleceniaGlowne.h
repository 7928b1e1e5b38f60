#pragma once

#include "mainwindow/okna/MagazynyOknaGlownego.h"

#include <QObject>

#include <optional>

class TformMain;
class TfRaport;
struct UstawieniaDrukowania;
struct TKrojCenowki;

// The commands of the "Dane", "Edycja" and "Widok" menus and of the tool bar: selection files,
// the printout history, printing, the number of labels, the euro rate, editing, the price history
// and sorting.
class PoleceniaGlowne : public QObject {
    Q_OBJECT
public:
    PoleceniaGlowne(TformMain& okno, const MagazynyOknaGlownego& magazyny);

private:
    void ZapamietajZaznaczoneJako();
    void ZapamietajZaznaczone();
    void WczytajZaznaczone();
    void WczytajHistorie();
    void Drukuj(bool podglad);
    void DrukujWybranymKrojem();
    void DrukujIZglos(TfRaport& raport, const UstawieniaDrukowania& ustawienia);
    std::optional<int> WybierzPozycje(const TKrojCenowki& kroj, int numer, int pozycja);
    void OdznaczWydrukowane();
    void WyczyscListe();
    void ZmienIlosc();
    void UstawIlosc(const QString& tekst);
    void ZmienKursEuro();
    void Edytuj();
    void PokazHistorieCen();

    TformMain& okno_;
    MagazynyOknaGlownego m_;
};
