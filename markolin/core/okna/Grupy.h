#pragma once

#include <QDialog>

class TProgram;

// Window TformGrupy; the groups list and its commands will live here.
class TformGrupy : public QDialog {
    Q_OBJECT
public:
    explicit TformGrupy(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
