#pragma once

#include <QDialog>

#include <optional>

class KatalogProgramu;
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

// The window for layout `numer` of a job on entry `drukarka` of the printer list, opened at
// `pozycja` and offering the next free position remembered for that printer and layout: the
// position chosen, nothing when the operator cancelled.
[[nodiscard]] std::optional<int> WybierzPozycjeStartowa(const KatalogProgramu& katalog, const TKrojCenowki& kroj,
                                                        int numer, int drukarka, int pozycja, QWidget* rodzic);
