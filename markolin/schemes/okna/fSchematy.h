#pragma once

#include <QDialog>

class TProgram;

// Window TformSchemat; the scheme editor will live here.
class TformSchemat : public QDialog {
    Q_OBJECT
public:
    explicit TformSchemat(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
