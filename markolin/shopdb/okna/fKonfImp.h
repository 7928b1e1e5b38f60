#pragma once

#include <QDialog>

class TProgram;

// Window TformKonfig; the configuration pages will live here.
class TformKonfig : public QDialog {
    Q_OBJECT
public:
    explicit TformKonfig(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
