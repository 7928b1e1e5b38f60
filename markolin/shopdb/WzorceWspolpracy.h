#pragma once

#include "shopdb/CiagPolaczenia.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class KatalogProgramu;
class Srodowisko;

// Cooperation presets ("Ustaw współpracę z programem"): the template set of one shop program,
// kept in "SQL\wzorce\<set>\" in the program directory and copied into "SQL\". The program
// carries every set with it and installs them into each program directory it prepares.
enum class Wzorzec { SubiektGT, PCMarket7, Subiekt5, MagresNet };

[[nodiscard]] const std::array<Wzorzec, 4>& WszystkieWzorce();
// "Subiekt GT", "PC-Market 7", "Subiekt 5 (ODBC)", "MagresNet": the menu's texts.
[[nodiscard]] QString NazwaWzorca(Wzorzec wzorzec);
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

struct KopiaWzorca {
    int skopiowane = 0;
    QString zrodlo{};          // the set's folder
    QString cel{};             // "SQL"
    QStringList brakujace{};   // files the set lacks (or that cannot be read)
    QStringList niezapisane{}; // files that could not be written into "SQL"
};
// Copies the set's seven files into "SQL\" (made when missing), each replacing the file of that
// name in any letter case, and logs "1" or "0" for each; a failed copy does not stop the others.
KopiaWzorca KopiujWzorzec(Srodowisko& srodowisko, Wzorzec wzorzec);
// What the operator is told of a copy that left files out; empty when every file was copied.
[[nodiscard]] QString TekstKopiiWzorca(Wzorzec wzorzec, const KopiaWzorca& kopia);

// Every set the program carries, into "sql\wzorce\<set>\" of the program directory: each file
// that is not there in any letter case, so a set the shop edited stays as it is. Returns the
// files that could not be written.
[[nodiscard]] QStringList ZainstalujWzorce(const KatalogProgramu& katalog);

// "sql\Opis.txt", the description of the installed set shown by the configuration window;
// empty when there is none.
[[nodiscard]] QString CzytajOpisWspolpracy(const KatalogProgramu& katalog);
