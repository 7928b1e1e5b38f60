#include "devices/okna/sprawdz.h"

TformSprawdzarka::TformSprawdzarka(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formSprawdzarka"));
    setWindowTitle(QStringLiteral("Transmisja na sprawdzarki..."));
}
