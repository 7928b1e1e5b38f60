#pragma once

#include "mainwindow/KolejnoscListy.h"
#include "mainwindow/okna/MagazynyOknaGlownego.h"
#include "mainwindow/okna/MenuGlowne.h"
#include "mainwindow/okna/OknaGlownego.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class PanelOpisu;
class PoleceniaBazy;
class PoleceniaGlowne;
class PoleceniaSchematow;
class PoleceniaSerwisowe;
class QLabel;
class WidokListy;
struct tPLU;

// The main window: the product list (WidokListy) with the details of the current product, the
// menu and tool bar (MenuGlowne), and the commands behind them (PoleceniaGlowne for the data,
// marking and printing, PoleceniaSerwisowe for the tools, PoleceniaBazy for the shop database,
// PoleceniaSchematow for the schemes and the collector).
class TformMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TformMain(const MagazynyOknaGlownego& magazyny, QWidget* parent = nullptr);
    ~TformMain() override;

    // The windows the commands open; the window set gives them once they exist.
    void UstawOkna(const OknaGlownego& okna) { okna_ = okna; }
    [[nodiscard]] const OknaGlownego& Okna() const { return okna_; }

    // The check marks of the header's column menu from the options (at start-up).
    void UstawZnacznikiKolumn();
    // After any change of the table's content or size: the rows and the scroll range anew, the
    // label count recomputed.
    void OdswiezListe();
    // A "Kolejność" item: the item checked, the table sorted, the first product current, the
    // search label and the header set.
    void SortujWedlug(Kolejnosc kolejnosc);
    // The quick search box: the first product whose key for the list's order starts with the
    // text typed becomes the current one; without such a product the position stays.
    void SzukajSzybko(const QString& tekst);
    // PoliczCenowki, and the total in lCenDoDruku.
    void PoliczCenowki();
    // The rows, the position label and the details panel once more, for a changed product.
    void PokazBiezacy();

    // The current position, 1..LiczbaPLU (1 when the table is empty).
    [[nodiscard]] int Pozycja() const;
    // The current product; none when the table is empty.
    [[nodiscard]] tPLU* BiezacyProdukt() const;
    [[nodiscard]] const MenuGlowne& Menu() const { return menu_; }
    [[nodiscard]] WidokListy& Lista() const { return *panelListy; }

private:
    void UtworzDolnyPanel(QWidget* rodzic);
    void PozycjaZmieniona(int pozycja);
    // The current product's reduction, looked up in the price log for it alone.
    [[nodiscard]] std::optional<Obnizka> ObnizkaProduktu(const tPLU& produkt) const;
    void RozmiarZmieniony();

    MagazynyOknaGlownego magazyny_;
    MenuGlowne menu_;
    WidokListy* panelListy = nullptr;
    PanelOpisu* panelOpisu_ = nullptr;
    QLabel* lAktualnyElement = nullptr;
    QLabel* lCenDoDruku = nullptr;
    OknaGlownego okna_;
    std::unique_ptr<PoleceniaGlowne> polecenia_;
    std::unique_ptr<PoleceniaSerwisowe> serwis_;
    std::unique_ptr<PoleceniaBazy> baza_;
    std::unique_ptr<PoleceniaSchematow> schematy_;
};
