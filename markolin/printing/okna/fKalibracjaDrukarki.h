#pragma once

#include "printing/TKalibracja.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Srodowisko;

// Window "Kalibracja drukarki": a printer's offset and scale (kept in Drukarki.ini), its
// calibration page printed raw (to measure) or calibrated (to check), and the calibration
// computed from where the operator measured the page's marks. "Zapisz" keeps the values and
// closes; "Zamknij" leaves the file as it was.
class fKalibracjaDrukarki : public QDialog {
    Q_OBJECT
public:
    // `drukarka`: the options' printer, an index into the printer list; it comes first.
    fKalibracjaDrukarki(Srodowisko& srodowisko, int drukarka, QWidget* parent = nullptr);

private:
    static constexpr int LiczbaZnakow = 5;

    QWidget* UtworzWartosci();
    QWidget* UtworzPomiary();
    void cbDrukarkaChange();
    void DrukujStrone(bool zKalibracja);
    void bObliczClick();
    void bZapiszClick();
    [[nodiscard]] TKalibracja Wartosci() const;
    void Pokaz(const TKalibracja& k);
    [[nodiscard]] QString Drukarka() const;

    Srodowisko& srodowisko_;
    QList<QPointF> znaki_; // the marks' places on the chosen printer's paper
    QComboBox* cbDrukarka = nullptr;
    QDoubleSpinBox* sePrzesuniecieX = nullptr;
    QDoubleSpinBox* sePrzesuniecieY = nullptr;
    QDoubleSpinBox* seSkalaX = nullptr;
    QDoubleSpinBox* seSkalaY = nullptr;
    QPushButton* bDrukujStrone = nullptr;
    QPushButton* bDrukujZKalibracja = nullptr;
    QLabel* lZnak[LiczbaZnakow] = {};
    QLineEdit* eZnakX[LiczbaZnakow] = {};
    QLineEdit* eZnakY[LiczbaZnakow] = {};
    QPushButton* bOblicz = nullptr;
    QPushButton* bZapisz = nullptr;
    QPushButton* bZamknij = nullptr;
};
