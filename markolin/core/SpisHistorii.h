#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class Srodowisko;

// What the history picker lists: the history files Store1..Store51 that exist, newest first.
struct PozycjaHistorii {
    QString sciezka;
    // The path, "*", then what the list shows: the file's date and time, and whether a register
    // compaction wrote it.
    QString tekst;
};

// The item text: path + "*" + date + "  (" + time + ")", or ") - Dane z kompresji rejestru".
[[nodiscard]] QString TekstPozycjiHistorii(const QString& sciezka, const QDateTime& zmieniony, bool daneZKompresji,
                                           const QLocale& locale);
// The files in number order; a file whose header cannot be read ends the list with box 4 or 18
// (the files before it stay listed).
[[nodiscard]] QList<PozycjaHistorii> CzytajSpisHistorii(Srodowisko& srodowisko);
// The names of the products a history file holds, in its order; empty when it cannot be read.
[[nodiscard]] QStringList CzytajNazwyHistorii(const QString& sciezka);
