#pragma once

#include "schemes/SkrotSchematu.h"

#include <QString>
#include <QTime>

#include <optional>

// A scheme run every day at a set time by a systemd user timer: markolin-schemat-<name>.timer
// starts markolin-schemat-<name>.service, a one-shot run of the program with "RUN=<name>", as
// the desktop launcher would start it. The files lie in $XDG_CONFIG_HOME/systemd/user, and
// systemctl --user loads, starts and stops them.
struct HarmonogramSchematu {
    SkrotSchematu cel; // what runs: the program, the scheme's name, the program directory
    QTime godzina;     // every day at this hour and minute
};

struct WynikHarmonogramu {
    bool ok = false;
    QString blad; // for the operator, when not ok
};

// The units' name without suffix: "markolin-schemat-" and the scheme's name escaped as
// systemd-escape does (\xHH for every byte but ASCII letters, digits, ':', '_' and an inner '.').
// Empty when the name is too long for a unit name.
[[nodiscard]] QString NazwaJednostkiSchematu(const QString& nazwa);

// The service's and the timer's text. ExecStart= and Environment= quote every argument by
// systemd's rules (\ and " escaped, % and $ doubled), so a name with blanks, quotes or shell
// characters stays one argument and runs nothing else.
[[nodiscard]] QString TrescUslugiSchematu(const HarmonogramSchematu& harmonogram);
[[nodiscard]] QString TrescTimeraSchematu(const HarmonogramSchematu& harmonogram);

// $XDG_CONFIG_HOME/systemd/user.
[[nodiscard]] QString KatalogJednostekUzytkownika();

// The time of the scheme's timer in `katalogJednostek`; none when the scheme is not scheduled.
[[nodiscard]] std::optional<QTime> GodzinaHarmonogramu(const QString& nazwa, const QString& katalogJednostek);

// Writes both units to `katalogJednostek`, reloads the user manager and enables and starts the
// timer. Without a user manager (no systemctl, or systemctl --user fails) writes nothing.
[[nodiscard]] WynikHarmonogramu Zaplanuj(const HarmonogramSchematu& harmonogram, const QString& katalogJednostek);

// Stops and disables the timer, deletes both units and reloads the user manager.
[[nodiscard]] WynikHarmonogramu UsunHarmonogram(const QString& nazwa, const QString& katalogJednostek);
