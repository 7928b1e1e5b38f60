#include "shopdb/okna/fKonfImp.h"

TformKonfig::TformKonfig(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formKonfig"));
    setWindowTitle(QStringLiteral("formKonfig"));
}
