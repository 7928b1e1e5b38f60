#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QListWidget;
class QPushButton;
class Srodowisko;
class TBazaKrojow;
class TformKonfCenowka;
struct TOpcje;

// Window TformKrojeCenowek, the layout manager: the 30 layouts switched on and off, edited in the
// designer, reset to a built-in, imported and exported as .kri files, the default layout, and
// "Zapisz" that writes Schematy.cfg. Edits, built-ins and imports reach the in-memory store at
// once (printing uses them); check marks and the default layout only with "Zapisz".
class TformKrojeCenowek : public QDialog {
    Q_OBJECT
public:
    TformKrojeCenowek(Srodowisko& srodowisko, TBazaKrojow& kroje, const TOpcje& opcje, QWidget* parent = nullptr);
    ~TformKrojeCenowek() override;

    // The designer that "Edytuj" and "Domyślne" open; the window set hands over its own. Without
    // one the manager makes one when it is first needed.
    void UstawProjektanta(TformKonfCenowka& projektant);

    // Opens the manager modally (menu "Kroje cenówek"). True when the operator saved the layouts
    // with "Zapisz"; false when the window was left with "Anuluj", Esc or its close box.
    bool OtworzKroje();

protected:
    // "Anuluj", Esc and the close box: after changes only when the operator confirms.
    void reject() override;

private:
    void Wypelnij();
    void UstawNazwe(int n);
    [[nodiscard]] int Wybrany() const;
    [[nodiscard]] TformKonfCenowka& Projektant();
    void clbKrojeClick();
    void bEdytujClick();
    void Edytuj(int n);
    void bDomyslneClick();
    void bImportujClick();
    void eExportujClick();
    void bZapiszClick();
    void ZapiszPodglad(int n);

    Srodowisko& srodowisko_;
    TBazaKrojow& kroje_;
    const TOpcje& opcje_; // for a designer of its own
    QPointer<TformKonfCenowka> projektant_;
    std::unique_ptr<TformKonfCenowka> wlasnyProjektant_;
    bool zmieniono_ = false;
    bool zapisano_ = false;
    bool wypelnia_ = false;

    QListWidget* clbKroje = nullptr;
    QPushButton* bEdytuj = nullptr;
    QPushButton* bDomyslne = nullptr;
    QPushButton* bImportuj = nullptr;
    QPushButton* eExportuj = nullptr;
    QPushButton* bZapisz = nullptr;
    QPushButton* bZamknij = nullptr;
    QComboBox* cbDomyslnyKroj = nullptr;
};
