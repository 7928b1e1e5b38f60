#pragma once

#include <QStringList>

class Komunikaty;
class QObject;

// After the windows' print to "Plik PDF", or the preview's "PDF", the operator is told once which
// files were written and where, with a button that opens their folder. Unattended runs (schemes,
// markolin-cli) only log the files.

inline const QString TekstOtworzKatalog = QStringLiteral("Otwórz katalog");

// "Zapisano 2 pliki PDF w katalogu /…/Wydruki:" and the files' names; `pliki` is not empty.
[[nodiscard]] QString TekstZapisanychPdf(const QStringList& pliki);

// Nothing when `pliki` is empty.
void ZglosZapisanePdf(Komunikaty& komunikaty, const QStringList& pliki, QObject* okno);
