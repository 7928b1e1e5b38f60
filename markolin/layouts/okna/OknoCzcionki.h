#pragma once

#include "layouts/StronyProjektanta.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;

// The designer's font dialog: the face, the four styles and the colour of an element. The
// face is kept as written, also one this computer does not have, unless the operator picks
// another. The element's height is its "Wysokość" box, not a setting of this dialog.
class OknoCzcionki : public QDialog {
    Q_OBJECT
public:
    // The font as the operator confirmed it; nothing after "Anuluj".
    [[nodiscard]] static std::optional<CzcionkaElementu> WybierzCzcionke(QWidget* wlasciciel,
                                                                         const CzcionkaElementu& czcionka);

private:
    OknoCzcionki(QWidget* wlasciciel, const CzcionkaElementu& czcionka);
    [[nodiscard]] CzcionkaElementu Wybrana() const;
    void PokazPrzyklad();

    QComboBox* cbCzcionka = nullptr;
    QCheckBox* chbPogrubiona = nullptr;
    QCheckBox* chbKursywa = nullptr;
    QCheckBox* chbPodkreslona = nullptr;
    QCheckBox* chbPrzekreslona = nullptr;
    QComboBox* cbKolor = nullptr;
    QLabel* lPrzyklad = nullptr;
};
