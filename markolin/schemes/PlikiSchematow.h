#pragma once

#include <QString>

#include <optional>

class KatalogProgramu;
class Srodowisko;
struct TSchemat;

// Scheme files: the scheme named n is the file n + ".shm" in the program directory.

inline const QString RozszerzenieSchematu = QStringLiteral(".shm");

// Why a name cannot name a scheme file, or nothing when it can. A name is used as typed to form
// a file name (and is handed to the program as "RUN=<name>"), so it may not leave the program
// directory or mean something else to the file system: no folder separators or characters that
// Windows refuses, no device names (CON, NUL, COM1, ...), no trailing dot or blank (Windows drops
// them, so another file would be meant). The empty name passes here: the editor refuses it with
// its own message, and "RUN=" alone only looks for ".shm".
[[nodiscard]] std::optional<QString> BladNazwySchematu(const QString& nazwa);

// The file of the scheme named `nazwa` in the program directory (an existing file of another
// letter case is found).
[[nodiscard]] QString SciezkaSchematu(const KatalogProgramu& katalog, const QString& nazwa);

// The name the editor shows for a scheme file: the file name without its folder and without its
// last four characters ("Dzienny.shm" gives "Dzienny").
[[nodiscard]] QString NazwaSchematuZPliku(const QString& sciezka);

// Reads the scheme record of a .shm file; 0, or the file error code. A file that cannot be opened
// shows its message (the run is then impossible); a file shorter than one record gives 100
// without a message. On failure the record keeps what it had.
[[nodiscard]] int Czytajschemat(Srodowisko& srodowisko, const QString& sciezka, TSchemat& schemat);

// Writes the record as the whole file; 0, or the file error code. A new file is written beside
// the old one and takes its place only when complete, so a failed save keeps the old scheme.
[[nodiscard]] int ZapiszSchemat(Srodowisko& srodowisko, const QString& sciezka, const TSchemat& schemat);

[[nodiscard]] QString TekstBleduOdczytuSchematu(int kod);
