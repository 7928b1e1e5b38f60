#include "shopdb/okna/fWybKod.h"

TformWybDok::TformWybDok(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formWybDok"));
    setWindowTitle(QStringLiteral("Lista dokumentów: "));
}
