#pragma once

#include "PolecenieCli.h"

#include <QStringList>

// markolin-cli print (--history FILE | --changed) (--auto | --layout N): a history file, or
// the changed and new products of the shop database as "Wczytaj tylko zmienione" loads them,
// printed on the options' printer without any window or question, as the program's "Drukuj
// automatyczne cenówki" (--auto) or "Drukuj" with layout N (every marked product, whatever its
// own layout). The program directory is the program's (MARKOLIN_DIR or the executable's). A real
// print teaches the register, which is written at the end as the program's end writes it; a
// history is written only for products from the database. Exit 0 when every job was printed, or
// when no product changed since the last print; the PDF files written are listed on standard
// output. A database that cannot be read ends with its message and exit 1.
[[nodiscard]] WynikCli DrukujCenowkiCli(const QStringList& argumenty);
