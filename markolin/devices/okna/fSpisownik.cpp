#include "devices/okna/fSpisownik.h"

TformSpisownik::TformSpisownik(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formSpisownik"));
    setWindowTitle(QStringLiteral("Raport nierozpoznanych kodów"));
}
