#include "layouts/okna/fWybKroju.h"

TformWyborKroju::TformWyborKroju(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formWyborKroju"));
    setWindowTitle(QStringLiteral("Wybór kroju cenówki"));
}
