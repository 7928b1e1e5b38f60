#pragma once

#include "core/ZgloszenieJednorazowe.h"
#include "shopdb/DziennikCen.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

class Komunikaty;
class TDziennik;
struct TOpcje;
struct WierszTowaru;

// The price log as the loads from the shop database feed it, one per program context: every row
// a load reads gives its price 1, rounded to the grosz, under the product's register key
// (IdZaznaczenia: the code, or the barcode after the in-store cut, as printed labels name it).
// A log that cannot be written, or a damaged one set aside, is told once a run
// (ZgloszenieJednorazowe) and never stops a load.
class ZapisCen {
public:
    ZapisCen(const QString& plik, Komunikaty& komunikaty, TDziennik& dziennik);

    // The day prices are logged under: the local date; tests step it through many days.
    std::function<QDate()> Dzisiaj = [] { return QDate::currentDate(); };

    // Logs the price of every row one load read (rows without a key are skipped), in one write.
    void Zapisz(const std::vector<WierszTowaru>& wiersze, const TOpcje& opcje);

    [[nodiscard]] DziennikCen& Dziennik() { return dziennik_; }
    [[nodiscard]] ZgloszenieJednorazowe& Zgloszenie() { return zgloszenie_; }

    // What the operator is told when the log could not be written, with the database's words.
    [[nodiscard]] static QString TekstBleduZapisu(const QString& blad);
    // What the operator is told when a damaged log was set aside under the name `odlozony`.
    [[nodiscard]] static QString TekstOdlozenia(const QString& blad, const QString& odlozony);

private:
    DziennikCen dziennik_;
    TDziennik& log_;
    ZgloszenieJednorazowe zgloszenie_;
};
