#include "dialogs/okna/fEdPLU.h"

TformEdycjaPLU::TformEdycjaPLU(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formEdycjaPLU"));
    setWindowTitle(QStringLiteral("Edycja PLU"));
}
