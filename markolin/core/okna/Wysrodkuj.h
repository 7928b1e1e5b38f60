#pragma once

class QWidget;

// Places a window in the middle of the free area of its screen, as the program's windows open.
void Wysrodkuj(QWidget& okno);
