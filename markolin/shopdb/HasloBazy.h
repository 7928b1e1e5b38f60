#pragma once

#include "core/ZgloszenieJednorazowe.h"
#include "shopdb/SejfHasel.h"

#include <QHash>
#include <QString>

#include <memory>

class Komunikaty;
class TDziennik;

// The shop database's passwords for this run. A password is kept in the platform's secret store
// and, once known, in memory for the rest of the run. Without a store (no D-Bus session, a
// locked keyring) the program says so once and keeps passwords for this run only, so it still
// connects. Where that is said: ZgloszenieJednorazowe.
class HasloBazy {
public:
    explicit HasloBazy(Komunikaty& komunikaty, std::unique_ptr<SejfHasel> sejf = UtworzSejfSystemowy())
        : zgloszenie_(komunikaty), sejf_(std::move(sejf))
    {
    }

    // Tests put an in-memory store in place of the platform's.
    void UstawSejf(std::unique_ptr<SejfHasel> sejf) { sejf_ = std::move(sejf); }

    // From now on the notice goes to `dziennik` (Operacje.log) and standard error, never to a box.
    void BezOperatora(TDziennik& dziennik) { zgloszenie_.BezOperatora(dziennik); }
    // From now on the notice is a box; one held back until now is shown at once.
    void MaOperatora() { zgloszenie_.MaOperatora(); }

    // The password named `nazwa` (NazwaHasla); empty when none is known.
    [[nodiscard]] QString Haslo(const QString& nazwa);
    // Keeps the password for this run and puts it into the store (an empty one is removed from
    // both). False when the store could not take it: it is then kept for this run only, and the
    // notice is given.
    bool Zapamietaj(const QString& nazwa, const QString& haslo);
    // The same without the notice: the caller tells the operator what became of the password.
    // The store's answer; Niedostepny with the store's own words.
    [[nodiscard]] WynikSejfu ZapamietajBezZgloszenia(const QString& nazwa, const QString& haslo);

    // The text said once when the store is missing.
    [[nodiscard]] static QString TekstBrakuSejfu(const QString& powod);

private:
    void ZglosBrakSejfu(const QString& powod) { zgloszenie_.Zglos(TekstBrakuSejfu(powod)); }

    ZgloszenieJednorazowe zgloszenie_;
    std::unique_ptr<SejfHasel> sejf_;
    QHash<QString, QString> sesja_;     // passwords known in this run, "" for "none"
};
