#include "schemes/okna/fSchematy.h"

TformSchemat::TformSchemat(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formSchemat"));
    setWindowTitle(QStringLiteral("Konfiguracja Schematu"));
}
