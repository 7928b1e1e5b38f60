#pragma once

#include <QDialog>

class TProgram;

// Window TfRaport; the print preview (its caption is the job's title) will live here.
class TfRaport : public QDialog {
    Q_OBJECT
public:
    explicit TfRaport(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
