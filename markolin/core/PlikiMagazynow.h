#pragma once

#include "core/BledyIO.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;

// Reading a file of fixed-size records: the first `rozmiar` bytes, or the failure with its code.
struct OdczytRekordow {
    QByteArray dane;
    enum class Etap { Gotowe, Otwarcie, Odczyt } etap = Etap::Gotowe;
    int kod = 0;
};
[[nodiscard]] OdczytRekordow CzytajPoczatekPliku(const QString& sciezka, qsizetype rozmiar);

// A whole file; nullopt when it is no file, cannot be opened or a read fails.
[[nodiscard]] std::optional<QByteArray> CzytajCalyPlik(const QString& sciezka);

// What is left of an open device, at most `najwiecej` bytes; nullopt when a read fails on the
// way, so that a damaged file is never taken for a shorter one.
[[nodiscard]] std::optional<QByteArray> CzytajReszte(QIODevice& plik, qint64 najwiecej);

// Every file the program writes is written here (or appended by DopiszDoPliku below): a new
// file beside the old one, renamed over it only after a complete write, so a crash or a full disk never leaves a truncated file. A
// failure leaves the old file as it was and says why (WynikZapisu).
// `przedZamiana`, when given, runs once the new file is complete, before it takes the old one's
// place (the history moves its files there, so that a full disk drops none of them); its failure
// cancels the write.
WynikZapisu ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& dane,
                              const std::function<WynikZapisu()>& przedZamiana = {});

// Files that only grow, a record of what happened (the operation log, the price checkers'
// transmission logs), get `dane` appended instead: writing them anew would cost their whole
// length each time. A failed append is taken back, so the file is left as it was.
WynikZapisu DopiszDoPliku(const QString& sciezka, const QByteArray& dane);

// A step of a set of files kept in turn (the history): a file renamed (never over another one) or
// removed, where it is there; a failure says why.
WynikZapisu ZmienNazwePliku(const QString& sciezka, const QString& nowa);
WynikZapisu UsunPlik(const QString& sciezka);

// Sets a file that could not be read aside as "<name>.uszkodzony" (or "<name>.uszkodzony-2", ...),
// and first the files "<name><przyrostek>" of `przyrostki` that belong to it (a database's
// journal) under the same new name, so that none of them is ever taken for a new file's. On
// success the result's path is the name the file got; otherwise the failed rename's result.
WynikZapisu OdlozUszkodzony(const QString& sciezka, const QStringList& przyrostki = {});

// The temporary files that writes killed halfway left beside the stores: "<store>.XXXXXX" (the
// new file ZapiszPlikAtomowo writes before it renames it over the store) of the options, groups,
// register, layouts, connection line, printers, history files, selection files and schemes, last
// written before `starszeNiz`, are removed. Only for the process that holds the directory, when
// no other one may be writing them. Returns the names removed.
QStringList UsunPozostawionePliki(const QString& katalog, const QDateTime& starszeNiz);

// Keeps the store files that could not be read at start. Before such a file is written over,
// it is set aside as "<name>.uszkodzony" (or "<name>.uszkodzony-2", ...), so nothing the
// operator had is lost to the defaults.
class OdkladanieUszkodzonych {
public:
    void Zapamietaj(const QString& sciezka);
    // Success when the file is not marked, or was set aside; the failed rename otherwise.
    WynikZapisu OdlozPrzedZapisem(const QString& sciezka);

private:
    QSet<QString> nieczytelne_;
};
