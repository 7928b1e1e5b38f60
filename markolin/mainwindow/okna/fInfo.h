#pragma once

#include "mainwindow/InformacjeProgramu.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class Srodowisko;
class TformSplash;

// Window TformInfo ("Informacja o programie"): the limits of the program's stores beside their
// sizes, how much of each is in use, and the size and free space of the disk. Computed afresh
// every time it opens.
class TformInfo : public QDialog {
    Q_OBJECT
public:
    TformInfo(const Srodowisko& srodowisko, const MagazynyInformacji& magazyny, QWidget* parent = nullptr);
    ~TformInfo() override;

    // Fills the figures and shows the window modally.
    void Pokaz();
    // Fills the figures.
    void Wypelnij();

private:
    QWidget* UtworzSystem();
    QWidget* UtworzStale();
    QWidget* UtworzAktualne();
    void PokazSplash();

    const Srodowisko& srodowisko_;
    MagazynyInformacji magazyny_;
    std::unique_ptr<TformSplash> splash_;

    QLabel* lDyskMaxOpis = nullptr;
    QLabel* lDyskWolneOpis = nullptr;
    QLabel* lDyskMax = nullptr;
    QLabel* lDyskwolne = nullptr;
    // Label1, Label2 and Label8: three labels of the system group that the window empties.
    std::array<QLabel*, 3> pusteEtykiety_{};
    QLabel* lMaxKroi = nullptr;
    QLabel* lMaxPlu = nullptr;
    QLabel* lMaxGrup = nullptr;
    QLabel* lMaxRejestr = nullptr;
    QLabel* lMaxKroiRam = nullptr;
    QLabel* lMaxPluRam = nullptr;
    QLabel* lMaxGrupRam = nullptr;
    QLabel* lMaxRejestrRam = nullptr;
    QLabel* lIloscKroi = nullptr;
    QLabel* lIloscPLU = nullptr;
    QLabel* lIloscGrup = nullptr;
    QLabel* lIliscRejestr = nullptr;
};
