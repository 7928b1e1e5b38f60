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
// when there was nothing to print (no product changed since the last print, or no product has a
// layout that is printed), which a line on standard error tells; the PDF files written are listed
// on standard output. Errors end with exit 1: a database that cannot be read, with its message,
// and a job that failed.
[[nodiscard]] WynikCli DrukujCenowkiCli(const QStringList& argumenty);
