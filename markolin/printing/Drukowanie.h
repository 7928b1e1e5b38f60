#pragma once

#include "core/NajnizszaCena.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class Srodowisko;
class TBazaKrojow;
class TBazaPLU;
class TBazaRejestru;
class TRaport;
struct TKrojCenowki;
struct TOpcje;

// Print jobs of price labels: the marked products of the product table placed on sheets in the
// grid of a layout, each visible element of the layout recorded for every label.

// How one job ended.
enum class WynikZadania {
    BezEtykiet,  // nothing marked for the layout
    Pominiete,   // the operator cancelled
    Podglad,     // shown in the preview, and not printed from it
    Wydrukowane, // printed, or printed from the preview: the products are remembered in the register
    Nieudane,    // the layout cannot be printed, or the printer failed; the operator was told
};

struct WynikDrukowania {
    int wydrukowane = 0;
    int nieudane = 0;
    int podgladow = 0;
    int anulowane = 0; // jobs the operator gave up, or the whole request after the warning

    // No job found a label: no marked product has a layout in use (or none is marked at all).
    [[nodiscard]] bool BezEtykiet() const { return wydrukowane + nieudane + podgladow + anulowane == 0; }
};

// What print jobs read and change, owned by the program context.
struct MagazynyWydruku {
    Srodowisko& srodowisko;
    TBazaPLU& produkty;
    const TBazaKrojow& kroje;
    const TOpcje& opcje;
    TBazaRejestru& rejestr;
    // Asked once a job, for the products of a layout whose fixed texts show a reduction.
    SzukajObnizek obnizki;
};

struct UstawieniaDrukowania {
    bool podglad = false;
    // Every layout in use, each with the products of its number (automatic printing); otherwise
    // every marked product with layout `numerKroju`.
    bool wgKrojow = true;
    int numerKroju = 0;
    // Without the operator (markolin-cli): no warning about a large job, no confirmation.
    bool pytania = true;
    // The label position (1-based, row by row) at which the first sheet of every job starts; the
    // following sheets start at 1. PozycjaNastepnaWolna: the one remembered for the printer and
    // the layout after their last real print.
    std::optional<int> pozycja = 1;
    // With the windows: the confirmation of a job also offers "Pozycja startowa...", which asks
    // this for the start position of layout `numer`, offered at `pozycja` (nothing: kept).
    std::function<std::optional<int>(const TKrojCenowki& kroj, int numer, int pozycja)> wybierzPozycje{};
    // The window that owns the confirmation box.
    QObject* okno = nullptr;
};

inline constexpr std::nullopt_t PozycjaNastepnaWolna = std::nullopt;

// More labels than this in one print ask first; the main window warns when more are marked.
inline constexpr int ProgOstrzezeniaWydruku = 1600;
// The warning about `liczba` labels chosen for one print.
[[nodiscard]] QString TekstOstrzezeniaWydruku(int liczba);
// What the operator is told when a print request found no label.
inline const QString TekstBrakuCenowek = QStringLiteral("Brak cenówek do wydrukowania.");

// The labels of a job with layout `numerKroju`: of every marked product when it is 0.
[[nodiscard]] qint64 LiczbaEtykiet(const TBazaPLU& produkty, int numerKroju);

// Empty when label `pozycja` (1-based, row by row) is on a sheet of `kroj`; otherwise why a job
// cannot start there.
[[nodiscard]] QString PozycjaPozaKartka(const TKrojCenowki& kroj, int pozycja);

// The print request of the main window's commands and of the scheme runner. After a real print
// that printed something, also one from the preview, the selection becomes the newest history
// file (not when the table came from a history). A request that found no label says so to the
// operator (when there is one to ask: `pytania`).
WynikDrukowania DrukujCenowki(const MagazynyWydruku& m, TRaport& raport, const UstawieniaDrukowania& ustawienia);

// "Odznacz wydrukowane": the labels of the products of the last real print set to 0; false when
// the table holds none of them.
bool OdznaczWydrukowane(TBazaPLU& produkty);

// One job with `kroj`: every marked product (numerKroju 0) or those whose layout is numerKroju.
WynikZadania Drukuj(const MagazynyWydruku& m, TRaport& raport, const TKrojCenowki& kroj, int numerKroju,
                    const UstawieniaDrukowania& ustawienia);
