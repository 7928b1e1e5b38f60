#pragma once

#include <QString>

#include <memory>

// What a secret store answered.
struct WynikSejfu {
    enum class Stan {
        Ok,         // done; for a read, `haslo` holds the password
        BrakWpisu,  // the store works but holds no such password
        Niedostepny // no store: no D-Bus session, a locked keyring, a refusal
    };
    Stan stan = Stan::Ok;
    QString haslo{};
    QString blad{}; // the store's own words when it is not available
};

// The platform's store for secrets, as the program uses it: one password per name.
class SejfHasel {
public:
    virtual ~SejfHasel() = default;
    [[nodiscard]] virtual WynikSejfu Czytaj(const QString& nazwa) = 0;
    [[nodiscard]] virtual WynikSejfu Zapisz(const QString& nazwa, const QString& haslo) = 0;
    [[nodiscard]] virtual WynikSejfu Usun(const QString& nazwa) = 0;
};

// The store of the platform the program runs on (QtKeychain: Secret Service on Linux,
// Credential Manager on Windows).
[[nodiscard]] std::unique_ptr<SejfHasel> UtworzSejfSystemowy();
