#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A paint box: a surface that its window draws by hand and whose mouse events the window
// handles, as the hand-drawn lists need (a header strip, the rows).
class PoleRysowania : public QWidget {
    Q_OBJECT
public:
    explicit PoleRysowania(const QString& nazwa, QWidget* rodzic = nullptr);

    std::function<void(QPainter&)> przyRysowaniu;
    std::function<void(QMouseEvent&)> przyNacisnieciu;
    std::function<void(QMouseEvent&)> przyRuchu;
    std::function<void(QMouseEvent&)> przyZwolnieniu;
    std::function<void(QWheelEvent&)> przyKolku;
    std::function<void()> przyZmianieRozmiaru;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
};
