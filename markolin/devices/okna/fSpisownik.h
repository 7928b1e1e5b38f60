#pragma once

#include <QDialog>

class TProgram;

// Window TformSpisownik; the report of unknown collector codes will live here.
class TformSpisownik : public QDialog {
    Q_OBJECT
public:
    explicit TformSpisownik(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
