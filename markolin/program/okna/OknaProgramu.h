#pragma once

#include "mainwindow/okna/MagazynyOknaGlownego.h"

#include <QWidget>

#include <memory>
#include <vector>

class TProgram;
class TformMain;
class TformKrojeCenowek;
class TformKonfCenowka;
class TformSchemat;
class TformGrupy;
class TformKonfig;
class TformWybPaskowy;
class TformEdycjaPLU;
class TformInfo;
class TformHistoriaCen;
class TfRaport;
class TformWyborHistori;
class TformWyborKroju;
class TformSprawdzarka;
class TformWybDok;
class TformWybTow;
class TformHint;
class TformSpisownik;

// What the main window uses of the program context.
[[nodiscard]] MagazynyOknaGlownego DoOknaGlownego(TProgram& program);

// Every window of the program, created once at start in this order (later ones use earlier
// ones) and kept until the end.
class OknaProgramu {
public:
    explicit OknaProgramu(TProgram& program);
    ~OknaProgramu();

    // In the order of creation.
    [[nodiscard]] std::vector<QWidget*> Wszystkie() const;

    const std::unique_ptr<TformMain> formMain;
    const std::unique_ptr<TformKrojeCenowek> formKrojeCenowek;
    const std::unique_ptr<TformKonfCenowka> formKonfCenowka;
    const std::unique_ptr<TformSchemat> formSchemat;
    const std::unique_ptr<TformGrupy> formGrupy;
    const std::unique_ptr<TformKonfig> formKonfig;
    const std::unique_ptr<TformWybPaskowy> formWybPaskowy;
    const std::unique_ptr<TformEdycjaPLU> formEdycjaPLU;
    const std::unique_ptr<TformInfo> formInfo;
    const std::unique_ptr<TfRaport> fRaport;
    const std::unique_ptr<TformWyborHistori> formWyborHistori;
    const std::unique_ptr<TformWyborKroju> formWyborKroju;
    const std::unique_ptr<TformSprawdzarka> formSprawdzarka;
    const std::unique_ptr<TformWybDok> formWybDok;
    const std::unique_ptr<TformWybTow> formWybTow;
    const std::unique_ptr<TformHint> formHint;
    const std::unique_ptr<TformSpisownik> formSpisownik;
    const std::unique_ptr<TformHistoriaCen> formHistoriaCen;
};
