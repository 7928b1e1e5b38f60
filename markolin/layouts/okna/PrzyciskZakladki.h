#pragma once

#include <QAbstractButton>

// One tab of a tab row drawn by the platform's style: checked is the open page.
class PrzyciskZakladki : public QAbstractButton {
    Q_OBJECT
public:
    PrzyciskZakladki(const QString& tekst, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void OpcjeZakladki(class QStyleOptionTab& opcje) const;
};
