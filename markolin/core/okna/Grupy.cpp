#include "core/okna/Grupy.h"

TformGrupy::TformGrupy(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formGrupy"));
    setWindowTitle(QStringLiteral("Grupy"));
}
