#pragma once

#include "shopdb/ImportTowarow.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TformHint;

// Window TformWybPaskowy: the operator types or scans barcodes one after another; each code
// found in the shop database ("TOW_kod.sql") appends its product to the table, a code not found
// is told through the hint window. The window stays open for the next code.
class TformWybPaskowy : public QDialog {
    Q_OBJECT
public:
    explicit TformWybPaskowy(const MagazynyImportu& import, QWidget* parent = nullptr);

    void UstawPodpowiedz(TformHint* podpowiedz);

    // "Znajdź po kodzie paskowym": an empty box, the window shown modally.
    void SzukajPoKodzie();

    static constexpr int CzasPodpowiedzi = 2000; // ms

signals:
    // The shared product query was opened for a code.
    void Szukano();
    // A product was appended to the table.
    void DodanoTowar();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void bZnajdzClick();

    MagazynyImportu import_;
    QPointer<TformHint> podpowiedz_;
    QLabel* lZnajdz = nullptr;
    QLineEdit* eSzukany = nullptr;
    QPushButton* bZnajdz = nullptr;
    QPushButton* bZamknij = nullptr;
};
