#pragma once

#include "shopdb/CiagPolaczenia.h"
#include "shopdb/SzablonySql.h"

#include <QString>
#include <QStringList>

#include <array>

class HasloBazy;
class KatalogProgramu;
class PostepOperacji;
class QObject;
class Srodowisko;

// "Testuj połączenie" and the database list of the configuration window, without the window.

struct KrokTestuPolaczenia {
    QString etykieta{};
    PlikSzablonu szablon;
};
// The six steps: "Dokumenty", "Towary - Nazwa", ... "Towary - Pozycje dokumentu".
[[nodiscard]] const std::array<KrokTestuPolaczenia, 6>& KrokiTestuPolaczenia();

struct WynikTestuPolaczenia {
    bool poprawny = false;
    int krok = 0;   // the step that failed, 1..6; 0 when the connection itself failed
    QString blad{};   // the database client's message, or the missing file or column
    QString plik{};   // the template of the step that failed, as found in the program directory
};

// Connects with `ciag` and `haslo`, then runs every template as the program runs it: DOK.sql as
// stored, the four product lists sorted by name (their search placeholder as stored, which
// matches next to nothing), DOK_TOW.sql for document 1; each result must carry its columns.
// Each step is shown on `postep` ("Test połączenia", steps 1..6), which is closed at the end.
[[nodiscard]] WynikTestuPolaczenia SprawdzPolaczenie(const KatalogProgramu& katalog, const TCiagPolaczenia& ciag,
                                                     const QString& haslo, PostepOperacji* postep);

enum class ZakonczenieTestu {
    Niepoprawny, // "... NIEPOPRAWNY." shown, nothing saved
    NieZapisany, // correct, the operator said No
    Zapisany,    // dir_baza.cfg written, CiagPolaczenia replaced, password in the store (or the file)
    BladZapisu,  // correct, but dir_baza.cfg could not be written: the old CiagPolaczenia stays
};

// Button1Click: the test of `ciagOkna` (eConnectionString; a password typed into it counts,
// else `hasloOkna`, ePassword), the window's messages and question, and on Yes the save:
// the password into the store, dir_baza.cfg without it, `ciagPolaczenia` replaced. Without a
// store the password stays in dir_baza.cfg (when it can stand there), so that the next start
// still connects, and the operator is told. A failed test says which step, which template and
// the database's own words, in the box and in the log.
ZakonczenieTestu TestujPolaczenie(Srodowisko& srodowisko, HasloBazy& hasla, TCiagPolaczenia& ciagPolaczenia,
                                  const TCiagPolaczenia& ciagOkna, const QString& hasloOkna, PostepOperacji* postep,
                                  QObject* okno);

// The box of a failed test: the design's line, then where it failed and why.
[[nodiscard]] QString TekstNiepoprawnegoTestu(const WynikTestuPolaczenia& wynik);
// The box after a save without a secret store (`powod`: the store's words): the password is in
// dir_baza.cfg (`wPliku`), or, unable to stand there, known for this run only.
[[nodiscard]] QString TekstHaslaBezSejfu(const QString& powod, bool wPliku);

struct ListaBaz {
    bool ok = false;
    QStringList nazwy{};
    QString blad{};
};
// cbBazaEnter: the databases of the SQL Server of the fields ("sp_databases", DATABASE_NAME).
[[nodiscard]] ListaBaz CzytajListeBaz(const KatalogProgramu& katalog, const PolaPolaczenia& pola);
// The index of the name equal to `poprzednia` without regard to case; -1 when there is none.
[[nodiscard]] int IndeksBazy(const QStringList& nazwy, const QString& poprzednia);
