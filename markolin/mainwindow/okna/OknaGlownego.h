#pragma once

#include <QPointer>

class TfRaport;
class TformEdycjaPLU;
class TformGrupy;
class TformHistoriaCen;
class TformInfo;
class TformKonfig;
class TformKrojeCenowek;
class TformSchemat;
class TformSplash;
class TformSpisownik;
class TformSprawdzarka;
class TformWybDok;
class TformWybPaskowy;
class TformWybTow;
class TformWyborHistori;
class TformWyborKroju;

// The windows the main window's commands open. The window set creates them after the main
// window and hands them over; a command finds the window it needs here.
struct OknaGlownego {
    QPointer<TformGrupy> grupy;
    QPointer<TformWyborHistori> historia;
    QPointer<TformInfo> info;
    QPointer<TformEdycjaPLU> edycja;
    QPointer<TformKrojeCenowek> krojeCenowek;
    QPointer<TformWyborKroju> wyborKroju;
    QPointer<TformKonfig> konfiguracja;
    QPointer<TformWybTow> wyborTowarow;
    QPointer<TformWybDok> wyborDokumentow;
    QPointer<TformWybPaskowy> wyborPaskowy;
    QPointer<TformSchemat> schemat;
    QPointer<TformSpisownik> spisownik;
    QPointer<TformSprawdzarka> sprawdzarka;
    QPointer<TfRaport> raport;
    QPointer<TformHistoriaCen> historiaCen;
    // The start-up splash, which shows the progress of "Wczytaj tylko zmienione".
    QPointer<TformSplash> splash;
};
