#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

class KatalogProgramu;

// The query templates in "sql" beside the program: the program knows nothing of the shop
// database's tables, only these files, their placeholders and the columns they return.

enum class PlikSzablonu { Dokumenty, TowaryDokumentow, TowaryNazwa, TowaryKod, TowaryPaskowy, TowaryGrupa };

// The product browser's column mode: which template lists the products and which column is bold.
enum class TrybKolumny { Nazwa = 1, Kod = 2, Paskowy = 3, Grupa = 4 };
// The value of "_TYP_SORTOWANIA_": a column name of the product columns.
enum class Sortowanie { Nazwa, Kod };

inline const QString ZnacznikSzukania = QStringLiteral("_WAR_SZUKANA_");
inline const QString ZnacznikSortowania = QStringLiteral("_TYP_SORTOWANIA_");
inline const QString ZnacznikDokumentow = QStringLiteral("_ID_DOKUMENTOW_");
// In "DOK.sql" the lower date bound is this text, replaced for "z ostatnich 30 dni".
inline const QString ZnacznikDaty = QStringLiteral("01/01/1900");

// "sql\TOW_naz.sql" and so on, as the program names them (found in any letter case).
[[nodiscard]] QString NazwaSzablonu(PlikSzablonu plik);
[[nodiscard]] PlikSzablonu SzablonListy(TrybKolumny tryb);
[[nodiscard]] QString NazwaKolumnySortowania(Sortowanie sortowanie);

struct OdczytSzablonu {
    QString sciezka{};
    std::optional<QString> tekst{}; // none: `blad` says why
    QString blad{};
};
// A template file: UTF-8 when its bytes are UTF-8 (a byte-order mark is dropped), otherwise
// Windows-1250, the code page of the program's other files.
[[nodiscard]] OdczytSzablonu CzytajSzablon(const KatalogProgramu& katalog, PlikSzablonu plik);

struct Podstawienie {
    QString znacznik{};
    QString wartosc{};
};
// Replaces the first occurrence (exact letter case) of each placeholder by its value; later
// occurrences stay. The occurrences are found in the template as written, before any value goes
// in, so a value that happens to hold another placeholder's text is never taken for it.
[[nodiscard]] QString Podstaw(const QString& szablon, std::initializer_list<Podstawienie> podstawienia);

// A text for the inside of an SQL string literal: every apostrophe doubled, so the literal ends
// only where the template ends it. NUL characters, which no database keeps in a text and which
// would cut the statement short, are dropped.
[[nodiscard]] QString WartoscWLiterale(const QString& tekst);
// The product list's search value: the browser's text followed by "%", or "%" for no text.
[[nodiscard]] QString WartoscSzukanaListy(const QString& tekstSzukany);
// The date 30 days before `dzis` as month/day/year without leading zeros ("2/4/2024").
[[nodiscard]] QString DataGranicznaDokumentow(QDate dzis);
// Document keys as decimal integers joined by ",".
[[nodiscard]] QString KluczeDokumentow(const QList<qint64>& klucze);

// The texts sent to the database.
[[nodiscard]] QString SqlListy(const QString& szablon, const QString& wartoscSzukana, Sortowanie sortowanie);
// One code, exactly, without "%". A template that sorts by "_TYP_SORTOWANIA_" is sorted by KOD,
// so that it runs for a lookup as it runs for a list.
[[nodiscard]] QString SqlKodu(const QString& szablon, const QString& kod);
[[nodiscard]] QString SqlDokumentow(const QString& szablon, bool ostatnie30Dni, QDate dzis);
[[nodiscard]] QString SqlTowarowDokumentow(const QString& szablon, const QList<qint64>& klucze);
