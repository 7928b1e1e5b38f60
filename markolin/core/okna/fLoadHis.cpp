#include "core/okna/fLoadHis.h"

TformWyborHistori::TformWyborHistori(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formWyborHistori"));
    setWindowTitle(QStringLiteral("Wybór historii"));
}
