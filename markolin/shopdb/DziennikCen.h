#pragma once

#include "core/BledyIO.h"
#include "core/NajnizszaCena.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

// The price log Ceny.db, an SQLite file of the program directory beside the stores: for every
// product key (the register's key) the days its price 1 changed and the new price. Every load
// from the shop database gives it the prices it read; the lowest price of the 30 days before a
// reduction is computed from it. Made at its first write; a log that cannot be read or written
// costs the labels their lowest price, never a load or a print.
inline const QString PlikDziennikaCen = QStringLiteral("Ceny.db");

// Changes older than this are dropped, but the last one before the limit, which was still in
// effect on its first day.
inline constexpr int DniDziennikaCen = 400;

struct CenaTowaru {
    QString klucz;
    qint64 grosze = 0;
};

class DziennikCen {
public:
    explicit DziennikCen(QString plik);
    ~DziennikCen();
    DziennikCen(const DziennikCen&) = delete;
    DziennikCen& operator=(const DziennikCen&) = delete;

    // Logs the prices one load read on `dzien`: a key's price when it differs from its last
    // logged one or the key has none yet; a second change of a key on the same day replaces
    // the first (and one that brings back the day before's price is no change). Drops the
    // changes past DniDziennikaCen. One transaction: on failure nothing is written and the
    // database's message is returned. A file that is no database or a damaged one is set aside
    // (OdlozUszkodzony, told through PoOdlozeniu) and the load starts a new log.
    [[nodiscard]] std::optional<QString> Zapisz(std::span<const CenaTowaru> ceny, QDate dzien);

    // Lets the file go, for another writer to replace it (the demo shop); the next use opens it
    // again and reads it anew.
    void Zamknij();

    // A key's changes, oldest first; nothing when it has none or the log cannot be read. Reading
    // never makes the file.
    [[nodiscard]] std::vector<ZmianaCeny> Zmiany(const QString& klucz);

    // The reductions the given keys are under (ObliczObnizke), for a print's labels; keys
    // without one are not in the answer.
    [[nodiscard]] QHash<QString, Obnizka> Obnizki(std::span<const QString> klucze);

    // Why the last Zmiany or Obnizki found nothing in a log that is there; none when it read it.
    // Reading never sets a damaged log aside: only a load, which holds the program directory, does.
    [[nodiscard]] const std::optional<QString>& BladOdczytu() const { return bladOdczytu_; }

    // Told when a damaged log was set aside: the database's words and the name the file got.
    std::function<void(const QString& blad, const QString& odlozony)> PoOdlozeniu;

    // A key's last logged change, as remembered between loads.
    struct Ostatnia {
        QString dzien; // ISO
        qint64 grosze = 0;
    };

private:
    [[nodiscard]] std::optional<QSqlError> ZapiszRaz(std::span<const CenaTowaru> ceny, QDate dzien);
    [[nodiscard]] WynikZapisu OdlozUszkodzony();
    [[nodiscard]] std::optional<QSqlError> Otworz();
    // Reads every key's last change again unless the file is as this log last saw it.
    [[nodiscard]] std::optional<QSqlError> CzytajOstatnieGdyZmienione(QSqlDatabase& baza);
    // The keys whose price in `ceny` differs from their last logged one, with that price; of a key
    // read more than once (two rows of one code), its last row's.
    [[nodiscard]] QHash<QString, qint64> Zmienione(std::span<const CenaTowaru> ceny) const;
    [[nodiscard]] std::optional<QSqlError> ZmienDzisiejsze(QSqlDatabase& baza, const std::vector<CenaTowaru>& inne,
                                                         const QString& dzis);
    // The query of one key's changes, prepared; none when there is no log to read.
    [[nodiscard]] std::optional<QSqlQuery> ZapytanieZmian();

    QString plik_;
    QString polaczenie_;
    // The last change of every key, valid while the file's data version is wersja_: a load
    // compares its prices with them without reading the whole log again.
    QHash<QString, Ostatnia> ostatnie_;
    std::optional<qint64> wersja_;
    QDate przycieto_; // the day old changes were last dropped
    std::optional<QString> bladOdczytu_;

};
