#pragma once

#include "layouts/StronyProjektanta.h"
#include "layouts/TKrojCenowki.h"

#include <QDialog>

#include <vector>

class ObrazPodgladu;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class Srodowisko;
class StronaKroju;
class ZakladkiWierszami;
struct TOpcje;

// Window TformKonfCenowka, the layout designer: the sheet grid on "Ogólne", one page for each of
// the twenty elements, and the live preview, on which the open page's element is moved and
// resized with the mouse. It works on the caller's copy of a layout and changes it only on OK.
class TformKonfCenowka : public QDialog {
    Q_OBJECT
public:
    TformKonfCenowka(Srodowisko& srodowisko, const TOpcje& opcje, QWidget* parent = nullptr);

    // Opens the designer modally on `kopia`, layout number `numer` (1..30). With OK the copy takes
    // what the controls show and Podgl_<numer>.bmp is written for the layout picker: true. With
    // "Anuluj" or the close box the copy stays as it was and nothing is written: false.
    [[nodiscard]] bool EdytujKroj(TKrojCenowki& kopia, int numer);

    // The layout as the controls hold it now.
    [[nodiscard]] TKrojCenowki Kroj() const;
    // Draws the preview again (nothing while a layout is being loaded).
    void Odswiez();

    // Esc and the close box: with changes made since the opening, the operator is asked first;
    // "Anuluj" drops them at once.
    void reject() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void Zaladuj();
    [[nodiscard]] WartosciKontrolek Wartosci() const;
    void SprawdzLogo();
    void bOkClick();
    // Opens "Ogólne" with the focus on its control `nazwa`.
    void PokazKontrolke(const QString& nazwa);
    void cbScalaChange(const QString& tekst);
    void ZapiszPodglad(int numer, const TKrojCenowki& kroj);
    [[nodiscard]] StronaKroju* BiezacaStrona() const;
    [[nodiscard]] StronaKroju* StronaRodzaju(TRodzajElementu rodzaj) const;

    Srodowisko& srodowisko_;
    const TOpcje& opcje_; // the printer whose paper a layout is checked against
    TKrojCenowki kopia_;
    WartosciKontrolek zaladowane_; // the controls as the opening set them
    bool zatwierdzony_ = false;
    bool gotowy_ = false;
    double skala_ = 0.4;

    QTabWidget* PageControl = nullptr;
    ZakladkiWierszami* zakladki_ = nullptr;
    std::vector<StronaKroju*> strony_;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
    ObrazPodgladu* iPodglad = nullptr;
    QCheckBox* chbPokObwied = nullptr;
    QComboBox* cbScala = nullptr;
    // On "Kod paskowy", beside OK: the module of the bars and the warning under it.
    QLabel* lKodPasModul = nullptr;
    QLabel* lKodPasOstrzezenie = nullptr;
};
