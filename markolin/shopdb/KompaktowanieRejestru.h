#pragma once

#include "shopdb/ImportTowarow.h"

#include <optional>
#include <vector>

class QObject;
struct WierszTowaru;

// "Kompaktowanie rejestru wydruków": the register rebuilt from the shop database, so that it
// holds every product of the database with its current price and nothing else.

enum class WynikKompaktowania {
    Zakonczone,      // the new register is in memory and in Rejestr.plu
    Przerwane,       // changed products found and the operator said No
    BladBazy,        // the product list could not be read; the database's message was shown
    ZaDuzoTowarow,   // more than 65000 keys: the register cannot hold them
    BrakCeny,        // IdCenyWer names no price
    BladZapisu,      // Rejestr.plu could not be written
};

// The question the main window asks before it calls KompaktujRejestr.
[[nodiscard]] QString PytanieKompaktowania();

// The register that remembering every row in order would give (SprawdzZmiane with remembering
// on over an empty register): one entry per key (cut to 20 characters), the last row's price,
// all marked as met. Built by sorting, not by 30000 sorted inserts. None when the rows hold
// more keys than the register can.
[[nodiscard]] std::optional<TBazaRejestru> ZbudujRejestr(const std::vector<WierszTowaru>& wiersze, const TOpcje& opcje);

// Reads every product ("%", sorted by KOD), asks when some of them changed since they were
// printed (their labels would never be printed), then replaces the register. A failure at any
// step leaves the register as it was, in memory and in the file. `postep` is the progress
// window; `oknoPrzegladarki` owns the question and the closing message.
WynikKompaktowania KompaktujRejestr(MagazynyImportu& m, PostepOperacji* postep = nullptr,
                                    QObject* oknoPrzegladarki = nullptr);
