#pragma once

#include <QString>

// The progress display of a long piece of work that runs on the program's one thread: the work
// calls it between its steps, so the display paints itself at once. The program shows a window;
// work written without windows takes this interface, and tests may record the calls.
class Postep {
public:
    virtual ~Postep() = default;
    // Opens the display with the range of positions, the text of the work, the caption, the
    // first step's text and the picture (0: none).
    virtual void PokazPostep(int najnizsza, int najwyzsza, const QString& tekst, const QString& tytul,
                             const QString& tekstKroku, int ikona) = 0;
    virtual void UstawPostep(int pozycja, const QString& tekstKroku) = 0;
    // Closes the display; harmless when it is not open.
    virtual void ZamknijPostep() = 0;
};
