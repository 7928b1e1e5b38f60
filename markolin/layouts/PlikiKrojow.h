#pragma once

#include "core/BledyIO.h"
#include "layouts/TBazaKrojow.h"

#include <QString>

class QObject;
class Srodowisko;

// Schematy.cfg holds the whole layout store (despite its name: schemes have files of their
// own); a .kri file holds exactly one layout.

inline const QString TekstBleduImportu =
    QStringLiteral("Importowany plik nie jest plikiem kroii, lub został uszkodzony.");

// Schematy.cfg in the program directory.
[[nodiscard]] QString SciezkaKrojow(const Srodowisko& srodowisko);

// Loads the store at start. A file that cannot be opened (box 7) or is short (box 8) leaves
// the factory layouts in memory; false then. A longer file is read up to the store's size.
bool CzytajKroje(Srodowisko& srodowisko, TBazaKrojow& baza);

// Writes the whole store atomically; on failure the old file stays whole, the closing log line
// is missing and the caller tells the operator.
WynikZapisu ZapiszKroje(Srodowisko& srodowisko, const TBazaKrojow& baza);

// Writes one layout as a .kri file.
WynikZapisu ExportSchematow(Srodowisko& srodowisko, const TKrojCenowki& kroj, const QString& sciezka);

enum class WynikImportu {
    Wczytany,
    NieOtwarty, // the file could not be opened
    Uszkodzony, // shorter than a layout
};

// Reads the first layout of a .kri file into slot n (1..30). The slot changes only when a
// whole layout was read; otherwise the operator sees TekstBleduImportu over `wlasciciel`.
WynikImportu ImportSchematow(Srodowisko& srodowisko, const QString& sciezka, TBazaKrojow& baza, int n,
                             QObject* wlasciciel);
