#pragma once

#include <memory>

class QWidget;

enum class Dzwiek { Informacja, Blad };

// The ways the end of a run draws the operator's attention: the window flashes once, and the
// platform's information or error sound plays.
class Sygnalizator {
public:
    virtual ~Sygnalizator() = default;
    virtual void MignijRaz(QWidget& okno) = 0;
    virtual void Zagraj(Dzwiek dzwiek) = 0;
};

// The platform's own: the window's alert for one flash; the system sounds (the desktop's sound
// theme through libcanberra on Linux, the message beeps on Windows), or the plain beep where
// neither is at hand.
[[nodiscard]] std::unique_ptr<Sygnalizator> SygnalizatorSystemu();
