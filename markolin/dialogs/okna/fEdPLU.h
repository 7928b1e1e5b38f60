#pragma once

#include <QDialog>

class TProgram;

// Window TformEdycjaPLU; the product edit boxes will live here.
class TformEdycjaPLU : public QDialog {
    Q_OBJECT
public:
    explicit TformEdycjaPLU(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
