#pragma once

#include "core/RodzajKlucza.h"

#include <QString>

class QIODevice;
class Srodowisko;
class TBazaPLU;

// Selection files (.zaz): one 56-byte record per marked product, its key (string[50], Kod or
// KodPaskowy by the key kind of the options) and its label count.
namespace Zaznaczone {
inline constexpr qsizetype RozmiarRekordu = 56;
inline constexpr int DlugoscKlucza = 50;
} // namespace Zaznaczone

bool ZapiszZaznaczone(Srodowisko& srodowisko, const QString& sciezka, const TBazaPLU& produkty, RodzajKlucza rodzaj);
// Sorts the table by the key kind (even when the file cannot be opened), then gives the found
// products the counts of the file; other products keep theirs.
// A file that cannot be read to its end changes no count.
bool WczytajZaznaczone(Srodowisko& srodowisko, const QString& sciezka, TBazaPLU& produkty, RodzajKlucza rodzaj);
// The reading of an open file, after the sorting; tests give it a failing device.
bool WczytajZaznaczone(Srodowisko& srodowisko, QIODevice& plik, TBazaPLU& produkty, RodzajKlucza rodzaj);
// The save dialog's rule: a name whose extension is not exactly ".zaz" gets ".zaz" appended.
[[nodiscard]] QString NazwaPlikuZaz(const QString& wybrana);
