#pragma once

#include "shopdb/SejfHasel.h"

// The platform's secret store through QtKeychain. Its jobs are asynchronous; each call here
// waits for its job in a local event loop, so it needs a QCoreApplication. QtKeychain's
// fallback to a plain settings file is off: without a real store a call fails.
class SejfQtKeychain final : public SejfHasel {
public:
    // `usluga` groups the program's entries in the store.
    explicit SejfQtKeychain(QString usluga = QStringLiteral("Markolin")) : usluga_(std::move(usluga)) {}

    [[nodiscard]] WynikSejfu Czytaj(const QString& nazwa) override;
    [[nodiscard]] WynikSejfu Zapisz(const QString& nazwa, const QString& haslo) override;
    [[nodiscard]] WynikSejfu Usun(const QString& nazwa) override;

private:
    QString usluga_;
};
