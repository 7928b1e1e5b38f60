#pragma once

#include "PolecenieCli.h"

#include <QStringList>

// markolin-cli kalibracja "DRUKARKA" [--przesuniecie X,Y] [--skala SX,SY]: the calibration of a
// printer (a name of the printer list, "Plik PDF" too) in Drukarki.ini of the program directory.
// Without options it shows the four values, one line each, in the program's numbers; with
// options it sets those given and shows the result. A pair is "X,Y" with decimal points, or with
// decimal commas "X;Y" or "X,x,Y,y" ("1,5;-0,5", "1,5,-0,5"). A value out of its range or not
// readable: one line naming the range, exit 1, nothing written.
[[nodiscard]] WynikCli KalibracjaCli(const QStringList& argumenty);
