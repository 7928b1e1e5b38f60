#pragma once

#include "dialogs/Podpowiedz.h"

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;

// Window TformHint: a small borderless note near a point or in the middle of the screen, which
// closes itself after a while, with "X", Enter or Esc. It is made once and reused; each note
// replaces the one before. A note that closes itself does not take the keyboard from the window
// the operator works in (a scanner goes on typing there).
class TformHint : public QDialog {
    Q_OBJECT
public:
    explicit TformHint(QWidget* parent = nullptr);

    // Shows `tekst` centred on the screen (`srodek`) or 10 pixels right of and 20 below (x, y),
    // within the screen. `czas`: milliseconds until it closes itself; CzasPodpowiedzi::WedlugTekstu
    // 40 ms a character; CzasPodpowiedzi::Modalnie waits modally for the operator; 0 (or any
    // other) stays until closed.
    void PokazPodpowiedz(int x, int y, int czas, const QString& tekst, bool srodek, RodzajPodpowiedzi rodzaj);

    static constexpr int LewyNapisu = 48;
    static constexpr int GornyNapisu = 16;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void UstawKolor(const QColor& kolor);
    void Zamknij();

    QFrame* pRamka = nullptr;
    QLabel* lTekst = nullptr;
    QFrame* pZamknij = nullptr;
    QToolButton* sbZamknij = nullptr;
    QTimer* tmZamknij = nullptr;
};
