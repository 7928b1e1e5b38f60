#pragma once

#include <QDialog>

class ListaHistorii;
class QListWidget;
class QPushButton;
class Srodowisko;
class TBazaPLU;

// Window TformWyborHistori ("Wybór historii"): the printout history files by date and time, the
// names of the products of the one chosen, and loading it back into the product table.
class TformWyborHistori : public QDialog {
    Q_OBJECT
public:
    TformWyborHistori(Srodowisko& srodowisko, TBazaPLU& produkty, QWidget* parent = nullptr);

    // Lists the history files and shows the window modally. True when a history was loaded (the
    // caller refreshes the list).
    [[nodiscard]] bool Wybierz();
    // The opening without showing: the result false, the preview empty, the files listed.
    void Przygotuj();

private:
    void PokazPodglad(int indeks);
    void Zatwierdz();
    [[nodiscard]] QString SciezkaWybranej() const;

    Srodowisko& srodowisko_;
    TBazaPLU& produkty_; // the table a chosen history is loaded into
    ListaHistorii* cbListahistori = nullptr;
    QListWidget* lbPodgladHistori = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
    bool wczytano_ = false;
};
