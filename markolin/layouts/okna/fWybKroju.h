#pragma once

#include <QDialog>

class TProgram;

// Window TformWyborKroju; the layout picker will live here.
class TformWyborKroju : public QDialog {
    Q_OBJECT
public:
    explicit TformWyborKroju(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
