#pragma once

#include "shopdb/ImportTowarow.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class ModelTowarow;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;
class TformHint;

// Window TformWybTow: the products of the shop database in a grid. Typing in the grid searches
// (about a second after the last key), a click on a column title lists by that column, and
// "Dodaj" appends the current product to the table. The grid shows the shared product query,
// so after any other opening of it (a load, a lookup, documents) PokazWynik shows its rows.
class TformWybTow : public QDialog {
    Q_OBJECT
public:
    // `opcje`: the columns shown and, on closing, their widths.
    TformWybTow(const MagazynyImportu& import, TOpcje& opcje, QWidget* parent = nullptr);
    ~TformWybTow() override;

    // The hint window that says "Generowanie zapytania" while a query is prepared.
    void UstawPodpowiedz(TformHint* podpowiedz);

    // "Wybierz z listy": the list for the search text left from before, then the window shown
    // without blocking the main window.
    void Otworz();
    // The caption and the grid's columns for the query's current result.
    void PokazWynik();

    static constexpr int OdstepTimera = 100; // ms
    static constexpr int TykniecPrzedSzukaniem = 9;

signals:
    // A product was appended to the table: the main list shows it.
    void DodanoTowar();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;

private:
    void Zbuduj();
    void OtworzListe();
    bool dbgTowaryKeyPress(const QKeyEvent& klawisz);
    void dbgTowaryTitleClick(int sekcja);
    void bDodajDoDrukuClick();
    void tmSzukajTimer();
    void UstawSzukane(const QString& tekst);
    void ZacznijOdliczanie();

    MagazynyImportu import_;
    TOpcje& opcje_;
    QPointer<TformHint> podpowiedz_;
    ModelTowarow* model_ = nullptr;
    int tykniecia_ = 0;
    std::vector<int> pokazaneSzerokosci_; // pixels, as PokazWynik set them

    QGroupBox* gbTowary = nullptr;
    QTableView* dbgTowary = nullptr;
    QLabel* lSzukaneOpis = nullptr;
    QLabel* lSzukane = nullptr;
    QPushButton* bDodajDoDruku = nullptr;
    QPushButton* bZamknij = nullptr;
    QTimer* tmSzukaj = nullptr;
};
