#include "core/okna/PoleRysowania.h"

#include <QMouseEvent>
#include <QPainter>

PoleRysowania::PoleRysowania(const QString& nazwa, QWidget* rodzic) : QWidget(rodzic)
{
    setObjectName(nazwa);
    // The drawing covers the whole surface; the mouse is followed without a button too (the
    // header changes its cursor over the places a column can be grabbed).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PoleRysowania::paintEvent(QPaintEvent*)
{
    QPainter malarz(this);
    malarz.setFont(font());
    if (przyRysowaniu)
        przyRysowaniu(malarz);
}

void PoleRysowania::mousePressEvent(QMouseEvent* zdarzenie)
{
    if (przyNacisnieciu)
        przyNacisnieciu(*zdarzenie);
}

void PoleRysowania::mouseMoveEvent(QMouseEvent* zdarzenie)
{
    if (przyRuchu)
        przyRuchu(*zdarzenie);
}

void PoleRysowania::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    if (przyZwolnieniu)
        przyZwolnieniu(*zdarzenie);
}

void PoleRysowania::wheelEvent(QWheelEvent* zdarzenie)
{
    if (przyKolku)
        przyKolku(*zdarzenie);
    else
        QWidget::wheelEvent(zdarzenie);
}

void PoleRysowania::resizeEvent(QResizeEvent*)
{
    if (przyZmianieRozmiaru)
        przyZmianieRozmiaru();
}
