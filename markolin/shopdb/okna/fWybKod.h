#pragma once

#include <QDialog>

class TProgram;

// Window TformWybDok; the delivery-document list will live here.
class TformWybDok : public QDialog {
    Q_OBJECT
public:
    explicit TformWybDok(TProgram& program, QWidget* parent = nullptr);

private:
    TProgram& program_;
};
