#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
class Srodowisko;
class WykresCen;
class ZapisCen;
struct HistoriaCen;
struct TOpcje;
struct tPLU;

// Window TformHistoriaCen ("Historia cen"): the logged prices of one product as a step chart,
// with the 30 days before its reduction and their lowest price, and the list of its changes.
// Read from the price log afresh every time it opens, up to the log's clock's day.
class TformHistoriaCen : public QDialog {
    Q_OBJECT
public:
    TformHistoriaCen(const Srodowisko& srodowisko, ZapisCen& ceny, const TOpcje& opcje, QWidget* parent = nullptr);

    // Fills the window for `produkt` and shows it modally.
    void Pokaz(const tPLU& produkt);
    // Fills the window for `produkt`.
    void Wypelnij(const tPLU& produkt);

private:
    void WypelnijListe(const HistoriaCen& h);

    const Srodowisko& srodowisko_;
    ZapisCen& ceny_;
    const TOpcje& opcje_;
    QLabel* lTowar = nullptr;
    QLabel* lObnizka = nullptr;
    QLabel* lBrakCen = nullptr;
    WykresCen* wykres_ = nullptr;
    QTableWidget* tZmianyCen = nullptr;
};
