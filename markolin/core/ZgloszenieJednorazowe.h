#pragma once

#include <QString>

class Komunikaty;
class TDziennik;

// A warning the operator hears once a run (a missing password store, a price log that cannot be
// written), not at every operation that meets the same trouble.
//
// Where it is said: a box, while an operator is there; in a run without windows (a scheme run
// before any main window, markolin-cli) a line in the log and on standard error instead, since a
// box there would wait for ever for nobody. A warning held back so is shown in a box once the
// program has an operator again (MaOperatora).
class ZgloszenieJednorazowe {
public:
    explicit ZgloszenieJednorazowe(Komunikaty& komunikaty) : komunikaty_(komunikaty) {}

    // From now on the warning goes to `dziennik` (Operacje.log) and standard error, never to a box.
    void BezOperatora(TDziennik& dziennik) { dziennik_ = &dziennik; }
    // From now on the warning is a box; one held back until now is shown at once.
    void MaOperatora();

    // Says `tekst` unless a warning was said already in this run; true when it was said now.
    bool Zglos(const QString& tekst);

private:
    void Pokaz(const QString& tekst);

    Komunikaty& komunikaty_;
    TDziennik* dziennik_ = nullptr; // set: no operator, the warning goes to the log
    bool zgloszono_ = false;
    QString odlozone_;              // a warning given only to the log, for the operator
};
