#include "layouts/okna/fKrojeCen.h"

TformKrojeCenowek::TformKrojeCenowek(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formKrojeCenowek"));
    setWindowTitle(QStringLiteral("Kroje"));
}
