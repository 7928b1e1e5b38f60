#pragma once

#include <QDialog>

struct SkrotSchematu;

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QRadioButton;
class QTimeEdit;
class Srodowisko;
class TSchemat;

// Window TformSchemat, the scheme editor: a name and the two steps of a scheme, saved as
// <name>.shm in the program directory, with a desktop shortcut that runs it and a daily timer
// (a systemd user timer) that runs it at a set time.
class TformSchemat : public QDialog {
    Q_OBJECT
public:
    // `schemat`: the program's one scheme record, which the editor reads into and saves from.
    TformSchemat(Srodowisko& srodowisko, TSchemat& schemat, QWidget* parent = nullptr);

    // "Schematy NOWY": the editor on a new scheme.
    void Nowy();
    // "Schematy OTWÓRZ": a .shm file chosen in the program directory, then the editor on it.
    void Otworz();
    // The editor on the scheme file at `sciezka`.
    void Otworz(const QString& sciezka);

private:
    void Zbuduj();
    void ZbudujHarmonogram();
    void Pokaz(bool istniejacy);
    void PokazSchemat();
    void PrzepiszDoSchematu();
    // The name typed, when it can name a scheme file; otherwise the operator was told.
    [[nodiscard]] bool NazwaPoprawna(const QString& brakNazwy);
    void bOkClick();
    void bSkrotClick();
    void UtworzSkrot(const QString& nazwa);
    // The program run with the scheme `nazwa`, as the launcher and the timer start it.
    [[nodiscard]] SkrotSchematu CelSchematu(const QString& nazwa) const;
    // Whether the scheme named in the field is scheduled, read back from its timer file.
    void PokazHarmonogram();
    void bZaplanujClick();
    void bUsunHarmonogramClick();

    Srodowisko& srodowisko_;
    TSchemat& schemat_;
    QGroupBox* gbNazwa = nullptr;
    QLineEdit* eNazwaSchematu = nullptr;
    QGroupBox* gbKrok1 = nullptr;
    QRadioButton* rbKrok1Reczne = nullptr;
    QRadioButton* rbKrok1PobierzZmienione = nullptr;
    QRadioButton* rbKrok1ZDokumentu = nullptr;
    QGroupBox* gbKrok2 = nullptr;
    QRadioButton* rbKrok2Wydrukuj = nullptr;
    QRadioButton* rbKrok2OtwurzStandard = nullptr;
    QCheckBox* chbPrzedDrukiemWybKroju = nullptr;
    QCheckBox* chbPrzedDrukiemPotwierdz = nullptr;
    QCheckBox* chbOdNastepnejWolnej = nullptr; // kept in Drukarki.ini, not in the scheme file
    QGroupBox* gbHarmonogram = nullptr;
    QTimeEdit* teGodzina = nullptr;
    QLabel* lHarmonogram = nullptr;
    QPushButton* bZaplanuj = nullptr;
    QPushButton* bUsunHarmonogram = nullptr;
    QPushButton* bSkrot = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
};
