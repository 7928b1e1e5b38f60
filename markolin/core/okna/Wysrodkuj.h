#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Places a window in the middle of the free area of its screen, as the program's windows open.
void Wysrodkuj(QWidget& okno);

// Where a window of `rozmiar` goes beside `okno` without covering it: right of it, left, below or
// above, the first that lies wholly on `ekran`; where none does, the one, held on the screen,
// that covers the least of `okno`.
[[nodiscard]] QPoint MiejsceObok(const QRect& okno, QSize rozmiar, const QRect& ekran);
// Moves `okno` beside `obok` by MiejsceObok, on the free area of obok's screen.
void PostawObok(QWidget& okno, const QWidget& obok);
