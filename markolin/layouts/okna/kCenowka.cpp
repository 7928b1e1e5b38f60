#include "layouts/okna/kCenowka.h"

TformKonfCenowka::TformKonfCenowka(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formKonfCenowka"));
    setWindowTitle(QStringLiteral("Konfiguracja kroju"));
}
