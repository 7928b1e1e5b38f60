#pragma once

#include "shopdb/CiagPolaczenia.h"

#include <QString>
#include <QStringList>

#include <optional>

class KatalogProgramu;
class Srodowisko;

// Cooperation presets ("Ustaw współpracę z programem"): the template set of one shop program,
// kept in "SQL\wzorce\<set>\" beside the program and copied into "SQL\".
enum class Wzorzec { SubiektGT, PCMarket7, Subiekt5, MagresNet };

// "SQL\wzorce\SubiektGT\" and so on.
[[nodiscard]] QString KatalogWzorca(Wzorzec wzorzec);
// The files of a set, in the order they are copied.
[[nodiscard]] const QStringList& PlikiWzorca();

// The fields a preset sets: eUser, an empty ePassword, and for Subiekt 5 eConnectionString (the
// ODBC string) with an empty user. Subiekt 5 sets them only when the operator answered Yes to
// PytanieWzorcaOdbc; its set is copied either way. The server and the database stay as they are.
struct UstawieniaWzorca {
    QString uzytkownik{};
    std::optional<QString> ciag{};
};
[[nodiscard]] UstawieniaWzorca PolaWzorca(Wzorzec wzorzec);
[[nodiscard]] QString PytanieWzorcaOdbc();

// Copies the set's seven files into "SQL\" (made when missing), each replacing the file of that
// name in any letter case, and logs "1" or "0" for each; a failed copy does not stop the others.
// Returns how many were copied.
int KopiujWzorzec(Srodowisko& srodowisko, Wzorzec wzorzec);

// "sql\Opis.txt", the description of the installed set shown by the configuration window;
// empty when there is none.
[[nodiscard]] QString CzytajOpisWspolpracy(const KatalogProgramu& katalog);
