#pragma once

#include <QString>

// The shop database's connection string (CiagPolaczenia): pairs of a key, "=" and a value,
// separated by ";", in the syntax of the Windows database clients ("Provider=SQLOLEDB.1;...").
// The password is never kept in it: strings the program shows and writes carry "Password="
// with an empty value, and the password itself lives in the secret store (HasloBazy).

inline const QString KluczDostawcy = QStringLiteral("Provider=");
inline const QString KluczUzytkownika = QStringLiteral("User ID=");
inline const QString KluczHasla = QStringLiteral("Password=");
inline const QString KluczBazy = QStringLiteral("Initial Catalog=");
inline const QString KluczSerwera = QStringLiteral("Data Source=");
inline const QString KluczSterownika = QStringLiteral("Driver=");
inline const QString KluczTrybu = QStringLiteral("Mode=");

// The string of the "Subiekt 5 (ODBC)" preset.
inline const QString CiagPresetuOdbc =
    QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=Subiekt5;Mode=Read");

// The fields of the connection page, as they are read back from a stored string.
struct PolaPolaczenia {
    QString uzytkownik{}; // eUser
    QString haslo{};      // ePassword
    QString baza{};       // cbBaza
    QString serwer{};     // eServer
};

// The text after the first occurrence of `klucz` (exact letter case) up to the next ";" or the
// end; empty when the key does not occur.
[[nodiscard]] QString WartoscKlucza(const QString& ciag, const QString& klucz);
[[nodiscard]] PolaPolaczenia CzytajPola(const QString& ciag);

// "Generuj ciąg inicjający": the SQL Server string of the fields, values as typed. The password
// field is left empty: the password goes to the store, never into the string.
[[nodiscard]] QString GenerujCiagInicjujacy(const PolaPolaczenia& pola);
// The string that lists the server's databases: the same without the catalog.
[[nodiscard]] QString CiagListyBaz(const PolaPolaczenia& pola);

// The string with the value of every "Password=" emptied: what may be shown and written.
[[nodiscard]] QString BezHasla(const QString& ciag);
// The string with `haslo` as the value of its first "Password=" (added at the end when the key is
// missing). A password can stand in the string only without ";" (which ends a value) and line
// breaks (dir_baza.cfg holds one line).
[[nodiscard]] bool HasloMiesciSieWCiagu(const QString& haslo);
[[nodiscard]] QString ZHaslem(const QString& ciag, const QString& haslo);

// The store's name for the password of the string's login: the program directory, the provider,
// the server and the user. A changed server or user never gets another login's password.
[[nodiscard]] QString NazwaHasla(const QString& katalogProgramu, const QString& ciag);
