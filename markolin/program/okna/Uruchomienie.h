#pragma once

#include "program/PierwszyStart.h"

#include <QStringList>

#include <functional>
#include <memory>

class OknaProgramu;
class TformSplash;
class TProgram;

// The start of the label program after its stores are read: the splash, the windows, a scheme
// run requested with "RUN=<name>", and the main window.
class Uruchomienie {
public:
    // Runs the scheme file at the given path with the windows just made; it may set
    // KoniecPoSchemacie.
    using UruchomSchemat = std::function<void(TProgram&, TformSplash&, OknaProgramu&, const QString& sciezka)>;

    // With `utworzSklep`, the menu item "Sklep demonstracyjny..." makes the demo shop in the
    // program directory.
    Uruchomienie(TProgram& program, QStringList argumenty, UruchomSchemat uruchomSchemat = {},
                 TworzenieSklepuDemo utworzSklep = {});
    ~Uruchomienie();

    // Returns true when the main window is shown and the message loop is to run; false when a
    // scheme run ended the program.
    bool Start();

    [[nodiscard]] TformSplash& Splash() const { return *splash_; }
    [[nodiscard]] OknaProgramu& Okna() const { return *okna_; }

private:
    void StartOknaGlownego();
    void PrzywitajOperatora();
    void PrzygotujSklepDemo();

    TProgram& program_;
    QStringList argumenty_;
    UruchomSchemat uruchomSchemat_;
    TworzenieSklepuDemo utworzSklep_;
    std::unique_ptr<TformSplash> splash_;
    std::unique_ptr<OknaProgramu> okna_;
};
