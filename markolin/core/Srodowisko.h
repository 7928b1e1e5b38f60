#pragma once

#include "core/Dziennik.h"
#include "core/KatalogProgramu.h"
#include "core/Komunikaty.h"
#include "core/PlikiMagazynow.h"

#include <QLocale>

#include <optional>

// What every store operation needs: the program directory, the operation log, the operator's
// message boxes and the store files. One per program context; tests make their own.
class Srodowisko {
public:
    Srodowisko(const QString& katalog, Komunikaty& komunikaty, QLocale locale = QLocale());

    KatalogProgramu katalog;
    TDziennik dziennik;
    Komunikaty& komunikaty;
    // Numbers and dates shown to the operator use this locale; only the program's start
    // chooses it (UstawLokalizacjeProgramu), as QLocale's default.
    QLocale locale;

    // Reads the first `rozmiar` bytes of a file. On failure shows the numbered file error box:
    // nrOtwarcia when the file cannot be opened, nrOdczytu when it is short or unreadable.
    [[nodiscard]] std::optional<QByteArray> CzytajRekord(const QString& sciezka, qsizetype rozmiar, int nrOtwarcia,
                                                         int nrOdczytu);
    // CzytajRekord for a store: a file that exists but failed is remembered, so that it is set
    // aside before it is written over.
    [[nodiscard]] std::optional<QByteArray> CzytajMagazyn(const QString& sciezka, qsizetype rozmiar, int nrOtwarcia,
                                                          int nrOdczytu);
    // Writes a whole store atomically, after setting an unreadable old file aside.
    WynikZapisu ZapiszMagazyn(const QString& sciezka, const QByteArray& dane);

    void PokazBladPliku(const BladPliku& blad);

private:
    OdkladanieUszkodzonych uszkodzone_;
};
