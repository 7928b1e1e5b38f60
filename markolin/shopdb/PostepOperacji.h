#pragma once

#include <QString>

// A progress display that long database operations report to: the splash while products load,
// the progress window while the register is compacted or the connection tested. The operations
// run on the window thread, so an implementation repaints at once. Tests record the calls.
class PostepOperacji {
public:
    virtual ~PostepOperacji() = default;
    // Opens the display (or starts it anew): the text above the bar, the bar's range and the
    // step text below it.
    virtual void Pokaz(const QString& tekst, int od, int doKroku, const QString& krok) = 0;
    // A new text above the bar (the splash's status line).
    virtual void Tekst(const QString& tekst) = 0;
    // A new range of the bar.
    virtual void Zakres(int od, int doKroku) = 0;
    virtual void Ustaw(int pozycja, const QString& krok) = 0;
    // Closes the display; an operation also closes it when it fails.
    virtual void Zamknij() = 0;
    // How many rows of a result have arrived while the server sends it.
    virtual void Pobrano(int wiersze) { (void)wiersze; }
};
