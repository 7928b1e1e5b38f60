#pragma once

#include "printing/Drukowanie.h"
#include "shopdb/ImportTowarow.h"
#include "shopdb/ZapytanieDokumentow.h"

#include <QDate>
#include <QList>

#include <optional>

class PostepOperacji;
struct TSchemat;

// A scheme run: started with "RUN=<name>" before the main window is shown, it empties the
// product table, loads (step 1), asks the euro rate once a day when needed and prints or hands
// the products to the main window (step 2).

// What a run asks of the windows: the splash's status line and progress, the document window,
// the euro-rate dialog, the layout picker and the main list. Tests answer from a script.
class ObslugaSchematu {
public:
    virtual ~ObslugaSchematu() = default;
    virtual void Status(const QString& tekst) = 0;
    // The display a product load reports to; none: no display.
    [[nodiscard]] virtual PostepOperacji* Postep() = 0;
    // Nothing when the operator cancelled.
    [[nodiscard]] virtual std::optional<WyborDokumentow> WybierzDokumenty() = 0;
    // The rate confirmed, starting from `kurs`; nothing when cancelled.
    [[nodiscard]] virtual std::optional<double> PodajKursEuro(double kurs) = 0;
    // The layout chosen ("Drukuj" or "Podgląd": either prints) with `domyslny` preselected;
    // nothing when cancelled.
    [[nodiscard]] virtual std::optional<int> WybierzKroj(int domyslny) = 0;
    // The main list's rows and scroll range after the table changed.
    virtual void OdswiezListe() = 0;
};

// What a run reads and changes, owned by the program context.
struct MagazynySchematu {
    MagazynyImportu import;
    MagazynyWydruku wydruk;
    TOpcje& opcje;            // the euro rate and its day
    TRaport& raport;          // the page recorder
    TSchemat& schemat;        // the program's one scheme record
    bool& koniecPoSchemacie;  // set when the program is to end after the run
};

// Runs the scheme file at `sciezka` on `dzis`. An unreadable file does nothing (its open error
// has been shown) and the program starts normally.
//
// Two choices of our own: the print confirmation is shown only when the scheme's Potwierdz is
// set (without it a run prints without any question, also above 1600 labels); and a rate
// confirmed in a run is written to Opcje.cfg at once, since a printing run ends the program and
// the next run would otherwise ask again the same day.
void WykonajSchemat(MagazynySchematu& m, ObslugaSchematu& okna, const QString& sciezka,
                    QDate dzis = QDate::currentDate());

// The euro rate is asked when the third price is shown in euro and the rate is not of `dzis`.
[[nodiscard]] bool PotrzebnyKursEuro(const TOpcje& opcje, QDate dzis);
// A day as the options keep it: days from 30 December 1899.
[[nodiscard]] double DzienOpcji(QDate dzien);
