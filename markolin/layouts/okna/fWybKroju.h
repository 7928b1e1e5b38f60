#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class Srodowisko;
class TBazaKrojow;
struct TOpcje;

// What the layout picker hands back: the layout chosen, 1..30, whether "Podgląd" was pressed,
// and the label of the first sheet at which the job starts.
struct WyborKroju {
    int numer = 0;
    bool podglad = false;
    int pozycja = 1;
};

// Asks the operator where the first sheet of a job with layout `numer` starts, offered at
// `pozycja`: the position chosen, nothing when the operator kept it.
using WyborPozycji = std::function<std::optional<int>(int numer, int pozycja)>;

// Window TformWyborKroju, the layout picker shown before printing: one layout in use, its
// label size and labels per sheet, and the preview bitmap the designer left for it. The picker
// changes nothing in the store, only the option that shows or hides its preview.
class TformWyborKroju : public QDialog {
    Q_OBJECT
public:
    TformWyborKroju(const Srodowisko& srodowisko, const TBazaKrojow& kroje, TOpcje& opcje, QWidget* parent = nullptr);

    // Opens the picker modally with layout `numer` chosen (0: none) and `przycisk` as the default
    // button's caption ("Drukuj"). The choice when the operator pressed the default button or
    // "Podgląd"; nothing after "Anuluj", Esc or the close box. With `wyborPozycji` the picker
    // also offers "Pozycja startowa..." (a new layout chosen starts again at 1).
    [[nodiscard]] std::optional<WyborKroju> WybierzKroj(const QString& przycisk, int numer,
                                                        WyborPozycji wyborPozycji = {});

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void cbKrojCenowkiChange();
    void sbPodgladClick();
    void UstawWysokosc();
    void RysujPodglad(int n);
    void Wybierz(bool podglad);
    void bPozycjaStartowaClick();
    void UstawPozycje(int pozycja);

    const Srodowisko& srodowisko_;
    const TBazaKrojow& kroje_;
    TOpcje& opcje_; // PodgladEtykiety: whether the preview shows
    bool wybrano_ = false;
    bool podglad_ = false;
    int pozycja_ = 1;
    WyborPozycji wyborPozycji_;

    QComboBox* cbKrojCenowki = nullptr;
    QLabel* lWymiary = nullptr;
    QLabel* lIlNaStronie = nullptr;
    QLabel* lPozycjaNapis = nullptr;
    QLabel* lPozycja = nullptr;
    QPushButton* bPozycjaStartowa = nullptr;
    QToolButton* sbPodglad = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
    QPushButton* bPodglad = nullptr;
    QGroupBox* gbPodglad = nullptr;
    QLabel* iPodgladKroju = nullptr;
};
