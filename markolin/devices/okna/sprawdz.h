#pragma once

#include <QDialog>

class TProgram;

// Window TformSprawdzarka; the price-checker transmission will live here.
class TformSprawdzarka : public QDialog {
    Q_OBJECT
public:
    explicit TformSprawdzarka(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
