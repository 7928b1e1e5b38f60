#include "dialogs/okna/fHint.h"

TformHint::TformHint(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formHint"));
}
