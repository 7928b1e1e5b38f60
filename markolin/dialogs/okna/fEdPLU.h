#pragma once

#include "core/TBazaPLU.h"
#include "dialogs/EdycjaPLU.h"

#include <QDialog>

class PoleDialogu;
class QComboBox;
class QPushButton;
class Srodowisko;
class TBazaKrojow;

// Window TformEdycjaPLU: the operator corrects one product of the table before its label is
// printed. The window works on a copy and writes it back only on an accepted OK. Prices and the
// net content are shown with their patterns, checked and shown again when the operator leaves
// their boxes; the unit price follows Cena1 / Gramatura.
class TformEdycjaPLU : public QDialog {
    Q_OBJECT
public:
    TformEdycjaPLU(Srodowisko& srodowisko, const TBazaKrojow& kroje, QWidget* parent = nullptr);

    // Shows `plu` modally with the boxes open to change as `edytowalne` says. True when OK was
    // accepted: `plu` then holds what the boxes showed; otherwise it is left as it was. Texts are
    // shown and kept whole (spaces included).
    [[nodiscard]] bool EdytujPLU(tPLU& plu, const EdytowalnePola& edytowalne = {});

private:
    PoleDialogu* DodajPole(const char* nazwa);
    void UstawEdytowalne(const EdytowalnePola& edytowalne);
    void Wypelnij();

    // Leaving a box: `cicho` shows no message (the focus went to "Anuluj", or OK checks next).
    void eCena1Exit(bool cicho);
    void eCena2Exit(PoleDialogu* pole, bool cicho);
    void eJednsotkaCalaExit(bool cicho);
    void Opuszczone(PoleDialogu* pole, bool cicho);
    void bOkClick();
    void PokazBlad(const QString& tekst, PoleDialogu* pole);

    Srodowisko& srodowisko_;
    const TBazaKrojow& kroje_; // the layouts the product may get
    tPLU kopia_;
    bool zaakceptowane_ = false;
    QString jednostkaGramatury_; // the unit eGramatura shows after its number

    PoleDialogu* eKod = nullptr;
    PoleDialogu* eKodPask = nullptr;
    PoleDialogu* eNazwa = nullptr;
    PoleDialogu* eCena1 = nullptr;
    PoleDialogu* eCena2 = nullptr;
    PoleDialogu* eCena3 = nullptr;
    PoleDialogu* eCena4 = nullptr;
    PoleDialogu* eJednostka = nullptr;
    PoleDialogu* eJednsotkaCala = nullptr;
    PoleDialogu* eGrupa = nullptr;
    PoleDialogu* eGramatura = nullptr;
    PoleDialogu* eNapis4 = nullptr;
    QComboBox* cbKrojCenowki = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
};
