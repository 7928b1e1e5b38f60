#pragma once

#include <QDialog>

class TProgram;

// Window TformWyborHistori; the history picker will live here.
class TformWyborHistori : public QDialog {
    Q_OBJECT
public:
    explicit TformWyborHistori(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
