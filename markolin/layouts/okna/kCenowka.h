#pragma once

#include <QDialog>

class TProgram;

// Window TformKonfCenowka; the layout designer will live here.
class TformKonfCenowka : public QDialog {
    Q_OBJECT
public:
    explicit TformKonfCenowka(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
