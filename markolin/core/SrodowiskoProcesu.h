#pragma once

#include <QLocale>

class QProcessEnvironment;

// What the programs take from the environment they were started in.

// A shop's labels must not depend on how the program was started: a timer or a service names no
// locale, or only C/POSIX, where a desktop names the user's. True when neither the numbers'
// locale nor the dates' (LC_ALL, else LC_NUMERIC or LC_TIME, else LANG) names a real one.
[[nodiscard]] bool BezLokalizacji(const QProcessEnvironment& srodowisko);

// The locale of the program's numbers, prices and dates: Polish where the environment names
// none, else the one it names. Made QLocale's default, so that the windows' number boxes use it
// too; called at the start of a program, before anything is formatted.
QLocale UstawLokalizacjeProgramu();

// Qt's own debug messages and warnings ("XDG_RUNTIME_DIR not set" under a timer) are not for the
// operator and not part of a command-line tool's output: they are dropped; errors still reach
// stderr. Called first thing in main().
void PomijajKomunikatyQt();
