#pragma once

#include <QString>

class HasloBazy;
class KatalogProgramu;
class Srodowisko;
class TCiagPolaczenia;

// dir_baza.cfg in the program directory: the connection string as its first line, Windows-1250,
// CR LF; further lines are ignored and never written. The line carries no password while there is
// a secret store.

// Reads the first line into `ciag`, parsed. When the file cannot be read: the error box and an
// empty `ciag`. A line written before passwords moved to the store may still carry one: the
// password goes into the store (HasloBazy), `ciag` gets the line without it, and once the store
// holds the password the file is written again without it (every other byte of the line as it
// was). When the store is missing the file stays as it was, so that the password is not lost
// for the next run.
bool CzytajDirBaza(Srodowisko& srodowisko, HasloBazy& hasla, TCiagPolaczenia& ciag);

// Writes the text of `ciag` (never its password) as the only line, replacing the whole file
// atomically. Line breaks inside the string are dropped: the file holds one line. Only while
// there is no secret store does the line carry a password, `haslo` (HasloMiesciSieWCiagu), so
// that the next start finds it, as it finds one written there by hand.
[[nodiscard]] bool ZapiszDirBaza(const KatalogProgramu& katalog, const TCiagPolaczenia& ciag,
                                 const QString& haslo = {});

// The path of dir_baza.cfg (an existing file in any letter case).
[[nodiscard]] QString SciezkaDirBaza(const KatalogProgramu& katalog);
// "Brak pliku :" with the file's full path, for a file that cannot be opened or created.
[[nodiscard]] QString TekstBrakuDirBaza(const KatalogProgramu& katalog);
