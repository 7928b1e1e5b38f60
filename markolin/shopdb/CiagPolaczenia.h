#pragma once

#include <QString>

#include <optional>

// The shop database's connection string (CiagPolaczenia): pairs of a key, "=" and a value,
// separated by ";", in the syntax of the Windows database clients ("Provider=SQLOLEDB.1;...").
// The password is never kept in it: strings the program shows and writes carry "Password="
// with an empty value, and the password itself lives in the secret store (HasloBazy).

// The string of the "Subiekt 5 (ODBC)" preset.
inline const QString CiagPresetuOdbc =
    QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=Subiekt5;Mode=Read");

// The database a connection string names, by its "Provider=": "SQLOLEDB.1" (and the other SQL
// Server providers) is Microsoft SQL Server, "MSDASQL.1" an ODBC data source, "SQLite" a SQLite
// file (SterownikBazy says how each reaches a database client here).
enum class RodzajBazy { SqlServer, Odbc, SQLite };

// A connection string parsed once, where it enters the program: read from dir_baza.cfg or
// taken from the configuration window. The opening of a connection, the password's name in the
// store and whether a password is needed all read this value; nothing scans the text again.
//
// A key's value is the text after the key's first occurrence (exact letter case) up to the next
// ";" or the end; a key that does not occur gives an empty value. The keys are read from the
// text without its password, so a password that happens to hold "User ID=" names no user.
//
// "Data Source=" means a different thing for each kind, and each meaning has its own name here:
// the server of SQL Server, the data source of ODBC, the file of SQLite.
class TCiagPolaczenia {
public:
    TCiagPolaczenia() = default;
    // Not explicit: a text read or typed becomes the value where it enters, as an assignment.
    TCiagPolaczenia(const QString& ciag);

    // The text without the password ("Password=" keeps an empty value), otherwise exactly as it
    // came: what the window shows and dir_baza.cfg holds. A line the program did not change is
    // written back as it was read, never rebuilt from the fields.
    [[nodiscard]] const QString& Tekst() const { return tekst_; }
    operator const QString&() const { return tekst_; }
    // No connection configured.
    [[nodiscard]] bool isEmpty() const { return tekst_.isEmpty(); }
    // Whether the text form holds `tekst`, as the plain text it replaces answered (the password
    // is not in it).
    [[nodiscard]] bool contains(const QString& tekst) const { return tekst_.contains(tekst); }
    void clear() { *this = TCiagPolaczenia(); }

    // The password the text carried (a dir_baza.cfg written before the secret store, a password
    // typed into the window's string); empty when it carried none. Never part of Tekst().
    [[nodiscard]] const QString& HasloZCiagu() const { return haslo_; }
    // The same connection without the carried password.
    [[nodiscard]] TCiagPolaczenia BezHaslaZCiagu() const;

    // None when "Provider=" is missing or names no database the program knows.
    [[nodiscard]] std::optional<RodzajBazy> Rodzaj() const { return rodzaj_; }
    [[nodiscard]] const QString& Dostawca() const { return dostawca_; }      // "Provider=" as written
    [[nodiscard]] const QString& Serwer() const { return serwer_; }          // SQL Server: "host\\instance,port"
    [[nodiscard]] const QString& ZrodloOdbc() const { return zrodloOdbc_; }  // ODBC: the data source name
    [[nodiscard]] const QString& PlikBazy() const { return plikBazy_; }      // SQLite: relative to the program directory
    // "Data Source=" as written, whatever it means: the window's eServer, the password's name.
    [[nodiscard]] const QString& ZrodloDanych() const { return zrodloDanych_; }
    [[nodiscard]] const QString& Baza() const { return baza_; }              // "Initial Catalog="
    [[nodiscard]] const QString& Uzytkownik() const { return uzytkownik_; }  // "User ID="
    // "Driver=" without its braces: another ODBC driver for SQL Server; empty for the default.
    [[nodiscard]] const QString& Sterownik() const { return sterownik_; }
    [[nodiscard]] bool TylkoDoOdczytu() const { return tylkoDoOdczytu_; }    // "Mode=Read"
    // A SQLite file has no logins: the store is not asked for its password.
    [[nodiscard]] bool WymagaHasla() const { return rodzaj_ != RodzajBazy::SQLite; }

    friend bool operator==(const TCiagPolaczenia& a, const TCiagPolaczenia& b)
    {
        return a.tekst_ == b.tekst_ && a.haslo_ == b.haslo_;
    }
    friend bool operator==(const TCiagPolaczenia& a, const QString& tekst) { return a.tekst_ == tekst; }

private:
    QString tekst_;
    QString haslo_;
    std::optional<RodzajBazy> rodzaj_;
    QString dostawca_;
    QString zrodloDanych_;
    QString serwer_;
    QString zrodloOdbc_;
    QString plikBazy_;
    QString baza_;
    QString uzytkownik_;
    QString sterownik_;
    bool tylkoDoOdczytu_ = false;
};

// For QCOMPARE: the text form.
[[nodiscard]] char* toString(const TCiagPolaczenia& ciag);

// The fields of the connection page, as they are read back from a stored string.
struct PolaPolaczenia {
    QString uzytkownik{}; // eUser
    QString haslo{};      // ePassword
    QString baza{};       // cbBaza
    QString serwer{};     // eServer
};

[[nodiscard]] PolaPolaczenia CzytajPola(const TCiagPolaczenia& ciag);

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
// the data source and the user. A changed server or user never gets another login's password.
[[nodiscard]] QString NazwaHasla(const QString& katalogProgramu, const TCiagPolaczenia& ciag);
