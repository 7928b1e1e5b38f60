#include "shopdb/okna/fWybTow.h"

TformWybTow::TformWybTow(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formWybTow"));
    setWindowTitle(QStringLiteral("Lista towarów: "));
}
