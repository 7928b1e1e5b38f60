#pragma once

#include <QDialog>

class TProgram;

// Window TformWybTow; the product browser will live here.
class TformWybTow : public QDialog {
    Q_OBJECT
public:
    explicit TformWybTow(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
