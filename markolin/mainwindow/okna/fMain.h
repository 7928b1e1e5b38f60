#pragma once

#include <QMainWindow>

class TProgram;

// The main window; the product list and its commands live here.
class TformMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TformMain(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
