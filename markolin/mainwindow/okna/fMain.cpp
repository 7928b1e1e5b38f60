#include "mainwindow/okna/fMain.h"

TformMain::TformMain(TProgram& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("formMain"));
    resize(800, 600);
}
