#pragma once

#include <QString>

class QSqlDatabase;
struct DaneSklepu;

// The demo shop's tables, the same in SQLite and PostgreSQL (standard SQL types):
//   grupy(id, nazwa)
//   towary(id, kod, nazwa, ean, id_grupy, jm, gramatura, jm_calosci, cena_detal, cena_hurt,
//          cena_promo, stan, opis1, opis2)
//   dostawcy(id, nazwa)
//   dokumenty(id, numer, data, id_dostawcy, wartosc)
//   pozycje_dokumentu(id_dokumentu, id_towaru, ilosc)
// The template sets in demo/sql (SQLite) and demo/sql-postgresql read them.

// Creates the tables in an empty database; false with the database's message in `blad`.
[[nodiscard]] bool UtworzTabeleSklepu(QSqlDatabase& baza, QString& blad);
// Writes the shop in one transaction.
[[nodiscard]] bool ZapiszDaneSklepu(QSqlDatabase& baza, const DaneSklepu& dane, QString& blad);
