#pragma once

#include "shopdb/CiagPolaczenia.h"
#include "shopdb/OpcjeKonfiguracji.h"

#include <QDialog>

class HasloBazy;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class Srodowisko;
class StronaPolaczenia;
struct TOpcje;

// Window TformKonfig: the general options, the connection to the shop database and the
// collector options. OK checks and saves the options (Opcje.cfg); the connection is saved only
// by a successful "Testuj połączenie"; presets copy their template sets at once.
class TformKonfig : public QDialog {
    Q_OBJECT
public:
    // `ciagPolaczenia` and `haslo`: the program's connection, for the page "Konfiguracja połączenia".
    TformKonfig(Srodowisko& srodowisko, TOpcje& opcje, TCiagPolaczenia& ciagPolaczenia, HasloBazy& haslo,
                QWidget* parent = nullptr);

    // "Konfiguracja", and the first show of the main window after a start without a readable
    // Opcje.cfg: the controls filled from the options and dir_baza.cfg, the window modal.
    // True when it was closed with OK.
    bool Konfiguruj();

private:
    void Zbuduj();
    QWidget* StronaOgolne();
    QWidget* StronaSpisownik();
    void Wypelnij(const OpcjeKonfiguracji& k);
    [[nodiscard]] OpcjeKonfiguracji Odczytaj() const;
    void chbWycinajPLUClick();
    void bOkClick();
    void bDomyslneClick();

    Srodowisko& srodowisko_;
    TOpcje& opcje_;
    TCiagPolaczenia& ciagPolaczenia_;
    HasloBazy& haslo_;

    QTabWidget* pcKonfiguracja = nullptr;
    QWidget* tsOgolne = nullptr;
    StronaPolaczenia* tsPolaczenie = nullptr;
    QWidget* tsSpisownik = nullptr;

    QLabel* lDrukarka = nullptr;
    QComboBox* cbDrukarka = nullptr;
    QGroupBox* gbKodyZakladowe = nullptr;
    QCheckBox* chbWycinajPLU = nullptr;
    QLabel* lPrefKoduZakl = nullptr;
    QLineEdit* ePrefKoduZakl = nullptr;
    QLabel* lWycinajOd = nullptr;
    QLineEdit* eWycinajOd = nullptr;
    QLabel* lWycinajDo = nullptr;
    QLineEdit* eWycinajDo = nullptr;
    QLabel* lIdCenyWer = nullptr;
    QComboBox* cbIdCenyWer = nullptr;
    QGroupBox* rbIdZaznaczenia = nullptr;
    QRadioButton* rbIdKod = nullptr;
    QRadioButton* rbIdKodPaskowy = nullptr;
    QButtonGroup* grupaIdZaznaczenia_ = nullptr;
    QCheckBox* chbCena3WEuro = nullptr;
    QCheckBox* chbBrakJednosNormatywnej = nullptr;

    QLabel* lSpisownikModel = nullptr;
    QComboBox* CBSpisownikModel = nullptr;
    QLabel* lSpisownikPort = nullptr;
    QComboBox* cbSpisownikPort = nullptr;
    QLabel* lSpisownikSzybkosc = nullptr;
    QComboBox* cbSpisownikSzybkosc = nullptr;
    QLabel* lSpisownikCzasZakoncz = nullptr;
    QSpinBox* seSpisownikCzasZakoncz = nullptr;
    QLabel* lSpisownikCzasZalecany = nullptr;
    QCheckBox* chbSpisownikIloscRowna1 = nullptr;
    QCheckBox* chbSpisownikAwaryjny = nullptr;

    QPushButton* bDomyslne = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
};
