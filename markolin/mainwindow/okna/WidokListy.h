#pragma once

#include "core/TOpcje.h"
#include "mainwindow/KolejnoscListy.h"
#include "wspolne/JednostkiDialogu.h"

#include <QWidget>

#include <array>
#include <optional>

class PoleRysowania;
class QAction;
class QMenu;
class QPainter;
class QScrollBar;
class TBazaPLU;

// The product list of the main window (panelListy): the header strip pbNaglListy, the rows
// pbOknoListy drawn by hand (only the rows that fit) and the scroll bar ScrollBar1 (pasekListy),
// whose position is the current product. The header's pop-up menu shows and hides columns; a column is moved by
// dragging it in the header.
class WidokListy : public QWidget {
    Q_OBJECT
public:
    WidokListy(TBazaPLU& produkty, TOpcje& opcje, const QLocale& locale, QWidget* rodzic = nullptr);

    // Row height and the rows that fit anew (never more than the products), the scroll range
    // 1..LiczbaPLU (1..1 when empty), and the rows repainted.
    void OdswiezListe();
    // Sorts the table for `kolejnosc`, goes to the first product and repaints header and rows.
    void Sortuj(Kolejnosc kolejnosc);
    [[nodiscard]] Kolejnosc KolejnoscListy() const { return kolejnosc_; }

    [[nodiscard]] int Pozycja() const;
    void UstawPozycje(int pozycja);
    [[nodiscard]] int WysokoscWiersza() const { return wysokoscWiersza_; }
    [[nodiscard]] int Widoczne() const { return widoczne_; }
    // The columns as the screen shows them: positions in pixels (KolumnyNaEkranie).
    [[nodiscard]] const TOpcje& KolumnyEkranu() const { return ekran_; }

    // The pop-up's check marks from the columns' Widoczna.
    void UstawZnacznikiKolumn();
    // The box that holds the list's keyboard focus: the scroll bar passes the focus on to it, and
    // it passes the scroll keys on to the scroll bar.
    void UstawPoleSzukania(QWidget& pole);
    void Przerysuj();

Q_SIGNALS:
    void PozycjaZmieniona(int pozycja);
    // The rows got a new size: the window refreshes the list.
    void ZmienionoRozmiar();
    // A click (no drag) on the title of a column that has an order.
    void KliknietoTytul(Kolejnosc kolejnosc);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void RysujNaglowek(QPainter& malarz);
    void RysujWiersze(QPainter& malarz);
    void NaglowekNacisniety(const QMouseEvent& zdarzenie);
    void NaglowekRuch(const QMouseEvent& zdarzenie);
    void NaglowekZwolniony(const QMouseEvent& zdarzenie);
    void WierszNacisniety(const QMouseEvent& zdarzenie);
    void UtworzMenuKolumn();
    void PrzeliczKolumny();
    void ZnacznikiDoKolumn();
    [[nodiscard]] bool PrzekazKlawisz(const QKeyEvent& klawisz);

    TBazaPLU& produkty_;
    TOpcje& opcje_; // the columns: shown, hidden, moved
    const QLocale& locale_;
    // Column positions are design pixels; the screen shows them in the platform's font.
    JednostkiDialogu jednostki_;
    TOpcje ekran_; // the columns as drawn (KolumnyNaEkranie)
    PoleRysowania* pbNaglListy = nullptr;
    PoleRysowania* pbOknoListy = nullptr;
    QScrollBar* pasekListy = nullptr;
    QMenu* pmNaglowkaListy = nullptr;
    std::array<QAction*, LiczbaKolumn> pmiKolumny_{}; // by column record
    QWidget* poleSzukania_ = nullptr;

    Kolejnosc kolejnosc_ = Kolejnosc::Brak;
    int wysokoscWiersza_ = 1;
    int widoczne_ = 0;
    std::optional<TKolumna> przeciagana_; // the column the header drags
    int ostatnieX_ = 0;
    int xNacisniecia_ = 0;
    bool przesunieto_ = false; // the mouse moved with the left button down since the press
};
