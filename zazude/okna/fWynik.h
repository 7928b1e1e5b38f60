#pragma once

#include <QDialog>
#include <QTimer>

class QPushButton;

// The result window: "BŁĄD!" with the message of the code, or "SUKCES!". With a count of
// seconds its button counts down and the window closes itself as if "OK" were pressed.
class TformWynik final : public QDialog {
    Q_OBJECT
public:
    TformWynik(int kod, int sekundy, QWidget* rodzic = nullptr);

private:
    void Odliczaj();

    QPushButton* bOk = nullptr;
    QTimer zegar_;
    int zostalo_ = 0;
};
