#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;
class SiatkaKartki;
struct TKrojCenowki;

// Window fPozycjaStartowa: the label of a partly used sheet at which a job starts, clicked on the
// layout's sheet or typed; "Następna wolna" goes back to the one remembered for the printer.
class fPozycjaStartowa : public QDialog {
    Q_OBJECT
public:
    fPozycjaStartowa(const TKrojCenowki& kroj, int pozycja, int nastepnaWolna, QWidget* parent = nullptr);

    [[nodiscard]] int Pozycja() const;

private:
    void Ustaw(int pozycja);

    SiatkaKartki* siatka = nullptr;
    QSpinBox* sePozycja = nullptr;
    QPushButton* bNastepnaWolna = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
};
