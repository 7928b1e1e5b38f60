#pragma once

#include "shopdb/SejfHasel.h"

#include <QHash>
#include <QString>

#include <memory>

class Komunikaty;

// The shop database's passwords for this run. A password is kept in the platform's secret store
// and, once known, in memory for the rest of the run. Without a store (no D-Bus session, a
// locked keyring) the program says so once and keeps passwords for this run only, so it still
// connects.
class HasloBazy {
public:
    explicit HasloBazy(Komunikaty& komunikaty, std::unique_ptr<SejfHasel> sejf = UtworzSejfSystemowy())
        : komunikaty_(komunikaty), sejf_(std::move(sejf))
    {
    }

    // Tests put an in-memory store in place of the platform's.
    void UstawSejf(std::unique_ptr<SejfHasel> sejf) { sejf_ = std::move(sejf); }

    // The password named `nazwa` (NazwaHasla); empty when none is known.
    [[nodiscard]] QString Haslo(const QString& nazwa);
    // Keeps the password for this run and puts it into the store (an empty one is removed from
    // both). False when the store could not take it: it is then kept for this run only.
    bool Zapamietaj(const QString& nazwa, const QString& haslo);

    // The text said once when the store is missing.
    [[nodiscard]] static QString TekstBrakuSejfu(const QString& powod);

private:
    void ZglosBrakSejfu(const QString& powod);

    Komunikaty& komunikaty_;
    std::unique_ptr<SejfHasel> sejf_;
    QHash<QString, QString> sesja_; // passwords known in this run, "" for "none"
    bool zgloszono_ = false;
};
