#pragma once

#include "core/BledyIO.h"

#include <QString>
#include <QStringList>

#include <optional>

class BlokadaKatalogu;
class TProgram;

// The start and end of the label program that need no window.

// What decides where the program's files are.
struct MiejscaProgramu {
    QString zmienna;                // MARKOLIN_DIR, empty when not set
    QString folderProgramu;         // the executable's folder
    bool folderZapisywalny = false;
    QString folderUzytkownika;      // the user's data folder for the program: $XDG_DATA_HOME/markolin
};
struct KatalogPlikow {
    QString sciezka;
    bool uzytkownika = false; // the user's data folder: an installed program, prepared at its first start
};
// MARKOLIN_DIR when set; else the executable's folder, unless it cannot be written or lies under
// /usr (a program installed from the package, which root could write), where the files go into
// the user's data folder.
[[nodiscard]] KatalogPlikow WybierzKatalogPlikow(const MiejscaProgramu& miejsca);
// The choice for this process; the user's data folder is made when it is chosen and missing.
[[nodiscard]] KatalogPlikow KatalogPlikowProgramu();

// Takes the program directory for this run, before anything in it is written (the start empties
// the log first). A window start (zOperatorem) where another process works is told so in a box and
// gets false; an unattended run waits for the directory (ZajmijBezOperatora).
[[nodiscard]] bool ZajmijKatalog(TProgram& program, BlokadaKatalogu& blokada, bool zOperatorem);

// Start steps 1-7: empties the log, then reads the layouts, options, groups, register and
// connection string (each with its numbered box and defaults when unreadable) and clears the
// current selection file.
void WczytajMagazyny(TProgram& program);
// Steps 2-7 alone: the stores read again after another writer replaced them (the demo shop).
void CzytajMagazyny(TProgram& program);
// dir_baza.cfg's first line becomes CiagPolaczenia; when the file cannot be read, the box and
// an empty string. A password still in the line moves to the secret store.
bool CzytajDirBaza(TProgram& program);

// The presets' template sets installed into "sql\wzorce" where they are missing (a first start,
// a directory made without them), a set the shop edited left as it is; a file that cannot be
// written is named in the log.
void ZainstalujWzorceProgramu(TProgram& program);

// The scheme named by a first argument "RUN=<name>" (exact, case-sensitive); later arguments
// do not count.
[[nodiscard]] std::optional<QString> NazwaSchematu(const QStringList& argumenty);
// Logs the request (the argument, the name, "LOAD:" + path) and returns the scheme file's path
// when that file exists.
[[nodiscard]] std::optional<QString> ZglosSchemat(TProgram& program, const QString& argument,
                                                  const QString& nazwa);

// The end of a run: "ProgramEND", then the register written to Rejestr.plu. It shows nothing:
// the caller tells a failure with ZglosNiezapisanyRejestr.
WynikZapisu ZakonczProgram(TProgram& program);
// A register that could not be written at the end: a box when the operator has had the main
// window, else (a scheme run that ended the program, markolin-cli) a line in the log and on
// standard error, as a box would wait for nobody. Said because the next run would otherwise
// quietly find every product printed in this one changed.
void ZglosNiezapisanyRejestr(TProgram& program, const WynikZapisu& zapis, bool zOperatorem);
