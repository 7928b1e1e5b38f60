#pragma once

#include <QDialog>

class TProgram;

// Window TformWybPaskowy; the barcode search will live here.
class TformWybPaskowy : public QDialog {
    Q_OBJECT
public:
    explicit TformWybPaskowy(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
