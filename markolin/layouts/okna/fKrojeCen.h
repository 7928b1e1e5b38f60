#pragma once

#include <QDialog>

class TProgram;

// Window TformKrojeCenowek; the layout manager will live here.
class TformKrojeCenowek : public QDialog {
    Q_OBJECT
public:
    explicit TformKrojeCenowek(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
