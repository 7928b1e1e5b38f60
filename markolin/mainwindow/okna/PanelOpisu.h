#pragma once

#include <QGroupBox>

class EtykietaOpisu;
struct OpisTowaru;

// The details panel of the main window ("Pozostałe informacje o towarze"): the fields of the
// current product that the list does not show.
class PanelOpisu : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelOpisu(QWidget* rodzic = nullptr);

    void Pokaz(const OpisTowaru& opis);
    void Wyczysc();

signals:
    // The button "Historia cen..." was pressed.
    void PokazHistorieCen();

private:
    EtykietaOpisu* lOpisGrupa = nullptr;
    EtykietaOpisu* lOpisCenowka = nullptr;
    EtykietaOpisu* lOpisJednostka = nullptr;
    EtykietaOpisu* lOpisJednCala = nullptr;
    EtykietaOpisu* lOpisCena1 = nullptr;
    EtykietaOpisu* lOpisCena2 = nullptr;
    EtykietaOpisu* lOpisCena3 = nullptr;
    EtykietaOpisu* lOpisCena4 = nullptr;
    EtykietaOpisu* lOpisGramatura = nullptr;
    EtykietaOpisu* lOpisIloscDoDruku = nullptr;
    EtykietaOpisu* lOpisOpis1 = nullptr;
    EtykietaOpisu* lOpisOpis2 = nullptr;
    EtykietaOpisu* lOpisNajnizsza30 = nullptr;
};
