#include "printing/okna/gwRap.h"

TfRaport::TfRaport(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("fRaport"));
}
