#pragma once

#include "shopdb/CiagPolaczenia.h"

#include <QString>

#include <optional>

class KatalogProgramu;

struct UstawieniaSterownika {
    RodzajBazy rodzaj = RodzajBazy::SqlServer;
    QString sterownik{};  // the Qt Sql driver: "QODBC" or "QSQLITE"
    QString nazwaBazy{};  // QSqlDatabase::setDatabaseName
    QString uzytkownik{}; // QSqlDatabase::setUserName, in ODBC form
    QString opcje{};      // QSqlDatabase::setConnectOptions
};

struct PrzelozenieCiagu {
    std::optional<UstawieniaSterownika> ustawienia; // none: `blad` says why
    QString blad{};
};

// How a stored connection string reaches a database client on this platform (Qt Sql):
//   "SQLOLEDB.1" (and the other SQL Server providers): SQL Server through ODBC, with the driver
//       named by a "Driver=" key, else FreeTDS (Linux) or "SQL Server" (Windows);
//   "MSDASQL.1": the ODBC data source named by "Data Source=", with "User ID" and the password;
//   "SQLite": the SQLite file named by "Data Source=", relative to the program directory,
//       opened read-only (the program never writes to the shop database, and a wrong name must
//       not leave an empty new database behind).
// "Mode=Read" opens an ODBC connection read-only.
[[nodiscard]] PrzelozenieCiagu PrzelozCiag(const TCiagPolaczenia& ciag, const KatalogProgramu& katalog);

// An ODBC attribute value: in braces (a "}" doubled) when it holds a ";", a brace or an outer
// blank, so that no value can end its pair early; otherwise as it is.
[[nodiscard]] QString WartoscOdbc(const QString& wartosc);
