#pragma once

#include <QDialog>
#include <QStringList>

class KrojeGrup;
class PoleRysowania;
class QAction;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QScrollBar;
class Srodowisko;
class TBazaGrup;

// Window TformGrupy ("Grupy"): the product groups in a hand-drawn list like the main list, the
// layout of the current group to choose, the groups' compaction and two orders. "Zamknij" writes
// Grupy.cfg; closing it any other way keeps the changes for this run only.
class TformGrupy : public QDialog {
    Q_OBJECT
public:
    TformGrupy(Srodowisko& srodowisko, TBazaGrup& grupy, const KrojeGrup& kroje, QWidget* parent = nullptr);

    // Opening from the main menu: the layout list filled, the groups sorted by name, the list
    // set up; then shown modally.
    void Pokaz();
    // The opening without showing.
    void Przygotuj();
    [[nodiscard]] int Pozycja() const;

    // The table is searched by name: whatever order the window showed, it is left in name order.
    void done(int wynik) override;

private:
    void UtworzMenu(QWidget* rodzic);
    void OdswiezListe();
    void PokazBiezaca();
    void RysujWiersze(QPainter& malarz);
    void WierszNacisniety(int y);
    void KrojWybrany(int indeks);
    void Kompaktuj();
    void SortujWedlugIlosci();
    void SortujWedlugNazwy();
    void Zamknij();

    Srodowisko& srodowisko_;
    TBazaGrup& grupy_;
    const KrojeGrup& kroje_; // the names and the layouts in use, read at every opening
    PoleRysowania* pbNaglListy = nullptr;
    PoleRysowania* pbOknoListy = nullptr;
    QScrollBar* pasekGrup = nullptr;
    QComboBox* cbKrojCenowki = nullptr;
    QLabel* lPluWGrupie = nullptr;
    QPushButton* bZamknij = nullptr;
    QAction* miKompaktowanieGrup = nullptr;
    QAction* miKolejnoscNazwa = nullptr;
    QAction* miKolejnoscIlosc = nullptr;

    QStringList nazwyKrojow_; // by layout number, for the rows
    int wysokoscWiersza_ = 1;
    int widoczne_ = 0;
};
