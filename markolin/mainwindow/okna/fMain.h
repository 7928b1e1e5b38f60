#pragma once

#include <QMainWindow>

class TProgram;

// The main window; the product list and its commands live here.
class TformMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TformMain(TProgram& program, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TProgram& program_;
    bool pokazane_ = false;
};
