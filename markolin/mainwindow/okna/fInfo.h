#pragma once

#include <QDialog>

class TProgram;

// Window TformInfo; the program's limits and counts will live here.
class TformInfo : public QDialog {
    Q_OBJECT
public:
    explicit TformInfo(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
