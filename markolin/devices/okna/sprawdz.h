#pragma once

#include "devices/TransmisjaSprawdzarek.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class Srodowisko;
class TBazaPLU;
class TBazaRejestru;

// Window TformSprawdzarka: the transmission to the price checkers, step by step, with the
// counts, times and result of the step at work.
class TformSprawdzarka : public QDialog, public WidokTransmisji {
    Q_OBJECT
public:
    TformSprawdzarka(Srodowisko& srodowisko, TBazaPLU& produkty, TBazaRejestru& rejestr, QWidget* parent = nullptr);

    // "Transmisja na sprawdzarkę": every checker cleared of the vanished products and loaded
    // with the marked ones.
    void miTransmisjaSprawdzarekClick();
    // "Wyrównaj sprawdzarkę cen": one checker chosen, reset and loaded anew, then, when the
    // operator agrees, every checker's transmission.
    void miWyrownajSprawdzarkiClick();

    void Pokaz(const StanTransmisji& stan) override;
    void DodajKrok(const QString& linia) override;
    void ZakonczKrok(const QString& linia) override;
    void OdswiezGlowne() override;

private:
    void Zbuduj();
    void Transmisja(TransmisjaSprawdzarek& transmisja);
    void lbLogClick();

    Srodowisko& srodowisko_;
    TBazaPLU& produkty_;
    TBazaRejestru& rejestr_;
    QLabel* lOpPrzygIlosc = nullptr;
    QLabel* lOpPrzygIloscNowych = nullptr;
    QLabel* lOpPrzygOrienCzas = nullptr;
    QLabel* lOpPrzygCzas = nullptr;
    QLabel* lOpKoniecTransm = nullptr;
    QLabel* lOpKoniecTransmOp = nullptr;
    QListWidget* lbLog = nullptr;
    QListWidget* lbSprawdzarki = nullptr;
    QPushButton* bZamknij = nullptr;
};
