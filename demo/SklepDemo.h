#pragma once

#include "layouts/TKrojCenowki.h"

#include <QDate>
#include <QString>

// A program directory with the demo shop, ready for markolin: the SQLite database SklepDemo.db
// with its template set in "sql", dir_baza.cfg pointing at it, the factory layouts with layout 1
// as the default, the groups mapped to the built-in layouts, the default options with the
// printer given, a register in which most products were printed at their current price (a few
// at an older one, a few never), and the presets' template sets in "sql\wzorce". The price log
// Ceny.db holds two months of prices with a few reductions of the last weeks, and layout 7,
// "Promocja", prints them: the lowest price of the 30 days before and the reduction in percent.

struct UstawieniaDemo {
    int produkty = 3000;
    quint32 ziarno = 2024;
    QDate dzis = QDate::currentDate();
    int drukarka = 0; // option Drukarka: the index of "Plik PDF" in the printer list
};

struct WynikDemo {
    bool ok = false;
    QString blad{};
    int towary = 0;
    int dokumenty = 0;
    int zmienione = 0; // products the register remembers at another price
    int nowe = 0;      // products the register does not know
    int obnizki = 0;   // products whose price was reduced in the last weeks
};

// The demo's promotion layout: built-in 1 with the lowest price and the reduction.
inline constexpr int NumerKrojuPromocji = 7;
[[nodiscard]] TKrojCenowki KrojPromocji();

[[nodiscard]] WynikDemo UtworzSklepDemo(const QString& katalog, const UstawieniaDemo& ustawienia);

// Only the option Drukarka of the directory's Opcje.cfg, the rest kept.
[[nodiscard]] bool UstawDrukarke(const QString& katalog, int drukarka, QString& blad);

// The name of the demo database in the program directory.
inline const QString PlikBazyDemo = QStringLiteral("SklepDemo.db");
