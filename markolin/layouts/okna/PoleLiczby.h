#pragma once

#include <QSpinBox>

// A spin edit of the layout designer: whole numbers only (a letter is never taken), an emptied
// box shows "0" and a number typed with leading zeros loses them at once ("007" shows "7"), so
// the box always holds the number the layout gets.
class PoleLiczby : public QSpinBox {
    Q_OBJECT
public:
    explicit PoleLiczby(QWidget* parent = nullptr);

protected:
    // The digits without group separators, for every int: Qt 6.4 leaves them in the smallest one.
    [[nodiscard]] QString textFromValue(int wartosc) const override;

private:
    void TekstZmieniony(const QString& tekst);
};
