#pragma once

#include "PolecenieCli.h"

#include <QString>

// markolin-cli ceny KOD: the price log of the product whose register key (its code, or its
// barcode when the register keys by barcode) is KOD, from Ceny.db of the program directory
// (MARKOLIN_DIR or the executable's), as JSON lines on standard output: one
// {"dzien":"2026-12-01","cena":"12.99"} a logged change, oldest first, then
// {"obnizka":{"dzien":..,"cena":..,"najnizsza":..,"procent":"-23%"}} or {"obnizka":null}.
// A key without any logged price: one line on standard error, exit 1.
[[nodiscard]] WynikCli PokazCenyCli(const QString& klucz);
