#pragma once

#include "shopdb/ImportTowarow.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace Spisownik {
struct WierszRaportu;
}

// Window TformSpisownik, the report of the collector's unknown codes: each between the codes
// read before and after it, so the operator can tell where on the shelf the item lay. It also
// runs the read-out that fills it.
class TformSpisownik : public QDialog {
    Q_OBJECT
public:
    explicit TformSpisownik(const MagazynyImportu& import, QWidget* parent = nullptr);

    // "Odczyt z spisownika": the collector tool, the analysis of Odczytane.txt (the known codes
    // appended to the product table) and the report, shown modally when it has rows. `glowne`
    // owns the boxes and the progress window and is repainted while the tool runs.
    void OdczytajSpisownik(QWidget* glowne);

    // The grid back to its header row.
    void PrzygotujRaport();
    void DodajWierszRaportu(const Spisownik::WierszRaportu& wiersz);
    // Shows the report modally when it holds a data row.
    void PokazRaport();

private:
    void Zbuduj();

    MagazynyImportu import_; // the codes read are looked up and appended through the import
    QTableWidget* sgListaRozbierz = nullptr;
    QWidget* pDol = nullptr;
    QPushButton* bZamknij = nullptr;
    QPlainTextEdit* reDanezSpisownik = nullptr;
};
