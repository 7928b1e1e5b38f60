#include "mainwindow/okna/fMain.h"

#include "core/TProgram.h"

#include <QTimer>

TformMain::TformMain(TProgram& program, QWidget* parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("formMain"));
    resize(800, 600);
}

void TformMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (pokazane_)
        return;
    pokazane_ = true;
    // A scheme run that ended the program never leaves the main window open.
    if (program_.KoniecPoSchemacie)
        QTimer::singleShot(0, this, &QWidget::close);
}
