#include "mainwindow/okna/fInfo.h"

TformInfo::TformInfo(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("formInfo"));
    setWindowTitle(QStringLiteral("Informacja o programie"));
}
