#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The hint note: how long it stays and where it goes.

// The colour of the note: the system's information colour, a light red, or the one it had.
enum class RodzajPodpowiedzi { BezZmiany = 0, Informacja = 1, Ostrzezenie = 2 };

namespace CzasPodpowiedzi {
inline constexpr int WedlugTekstu = -1; // 40 ms for every character of the text
inline constexpr int Modalnie = -2;     // the note waits for the operator, with no timer
inline constexpr int MsNaZnak = 40;
} // namespace CzasPodpowiedzi

// After how many milliseconds the note closes itself; 0 when it stays until it is closed.
[[nodiscard]] int CzasZamknieciaPodpowiedzi(int czas, const QString& tekst);

// The top-left corner of a note of size `okno`: centred on `ekran`, or 10 pixels right of and 20
// below `punkt`, moved back inside the screen where it would stick out of it.
[[nodiscard]] QPoint PolozeniePodpowiedzi(QPoint punkt, QSize okno, const QRect& ekran, bool srodek);
