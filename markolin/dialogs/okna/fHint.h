#pragma once

#include <QDialog>

class TProgram;

// Window TformHint; the self-closing hint note will live here.
class TformHint : public QDialog {
    Q_OBJECT
public:
    explicit TformHint(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
