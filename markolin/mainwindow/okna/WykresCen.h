#pragma once

#include "mainwindow/HistoriaCen.h"

#include <QLocale>
#include <QWidget>

// The step chart of the "Historia cen" window: the prices of a product over the chart's days,
// the 30 days before its reduction shaded, their lowest price marked with its value.
class WykresCen : public QWidget {
    Q_OBJECT
public:
    explicit WykresCen(const QLocale& locale, QWidget* rodzic = nullptr);

    void Ustaw(HistoriaCen historia);
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QLocale locale_;
    HistoriaCen historia_;
};
