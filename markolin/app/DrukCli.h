#pragma once

#include "PolecenieCli.h"

#include <QStringList>

// markolin-cli print --history FILE (--auto | --layout N): a history file printed on the
// options' printer without any window or question, as the program's "Drukuj automatyczne
// cenówki" (--auto) or "Drukuj" with layout N (every marked product, whatever its own layout).
// The program directory is the program's (MARKOLIN_DIR or the executable's). A real print
// teaches the register, which is written at the end as the program's end writes it; no history
// is written, since the table came from one. Exit 0 when every job was printed; the PDF files
// written are listed on standard output.
[[nodiscard]] WynikCli DrukujZHistorii(const QStringList& argumenty);
