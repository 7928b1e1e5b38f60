#pragma once

#include <QWidget>

class QLabel;
class QLocale;
class QProgressBar;
class QTimer;

// The splash shown while the program starts; the scheme runner reports its steps on it.
class TformSplash : public QWidget {
    Q_OBJECT
public:
    explicit TformSplash(const QLocale& locale, QWidget* parent = nullptr);

    // Closes after `milisekundy` (in whole ticks of the 100 ms timer; 1 ms closes at the first tick).
    void ZamknijPo(int milisekundy);

    QLabel* lStatus = nullptr;
    QLabel* lStatusOpis = nullptr;
    QProgressBar* PasekPostepu = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tmZamknijTimer();

    QTimer* tmZamknij = nullptr;
    int odliczanie_ = 0;
};
