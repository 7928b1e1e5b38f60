#pragma once

#include <QString>

// The desktop shortcut of a scheme: a double-click starts the program with "RUN=<name>" in its
// own directory. On Windows a .lnk file; elsewhere an XDG desktop entry (<name>.desktop) with the
// same target, argument and working directory, and the program's icon.
struct SkrotSchematu {
    QString nazwa;          // the scheme's name: the shortcut's file name and its argument
    QString program;        // the target, the program's full path
    QString katalogRoboczy; // the program's directory
    // Set when the program directory is not the executable's (MARKOLIN_DIR): the launcher
    // passes it on, else the program would start on another directory's files. Not on Windows.
    bool przekazKatalog = false;
};

struct WynikSkrotu {
    bool ok = false;
    QString sciezka; // the shortcut file
    QString blad;    // the platform's reason, when not ok
};

// "RUN=" and the name: one argument, whatever blanks the name holds.
[[nodiscard]] QString ArgumentSkrotu(const QString& nazwa);

// The current user's desktop folder.
[[nodiscard]] QString KatalogPulpitu();

// The desktop entry's text. Every value is written by the entry format's escapes, and each
// argument of Exec is quoted by its rules (\ " ` $ escaped inside the quotes, % doubled), so a
// name with blanks or shell characters stays one argument and runs nothing else.
[[nodiscard]] QString TrescSkrotuDesktop(const SkrotSchematu& skrot);

// Creates the shortcut in `katalogPulpitu`, replacing one of the same name.
[[nodiscard]] WynikSkrotu UtworzSkrot(const SkrotSchematu& skrot, const QString& katalogPulpitu);

[[nodiscard]] QString TekstBleduSkrotu(const WynikSkrotu& wynik);
