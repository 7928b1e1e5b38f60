#pragma once

#include <QString>

class OknaProgramu;
class TformSplash;
class TProgram;

// A scheme run of the program: the scheme runner with the program's windows (the splash's
// status and bar, the euro-rate dialog, the layout and document choices, the main list).
void WykonajSchematProgramu(TProgram& program, TformSplash& splash, OknaProgramu& okna, const QString& sciezka);
