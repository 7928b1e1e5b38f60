#include "dialogs/okna/fWybPask.h"

TformWybPaskowy::TformWybPaskowy(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formWybPaskowy"));
    setWindowTitle(QStringLiteral("Szukanie po kodzie paskowym"));
}
