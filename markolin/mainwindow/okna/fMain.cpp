#include "mainwindow/okna/fMain.h"

#include <QScreen>

TformMain::TformMain(TProgram& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("formMain"));
    resize(800, 600);
    if (const QScreen* ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
}
