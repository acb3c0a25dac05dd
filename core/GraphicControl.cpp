#include "core/GraphicControl.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QtMath>

#include <limits>

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent)
{}

bool TGraphicControl::mouseSignalsConnected() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TGraphicControl::OnMouseDown)) ||
        isSignalConnected(QMetaMethod::fromSignal(&TGraphicControl::OnMouseMove)) ||
        isSignalConnected(QMetaMethod::fromSignal(&TGraphicControl::OnMouseUp));
}

namespace {

// The pixel column or row of a position (positions can be fractional on
// scaled screens). Positions beyond the int range, which a window system or
// a synthetic event may report, stop at its ends; a NaN, no position at
// all, lies far outside the control.
int clientCoordinate(qreal v)
{
    if (!(v >= qreal(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (v >= qreal(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return qFloor(v);
}

// The pixel under the pointer.
QPoint clientPoint(const QMouseEvent *event)
{
    const QPointF p = event->position();
    return QPoint(clientCoordinate(p.x()), clientCoordinate(p.y()));
}

} // namespace

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    if (!mouseSignalsConnected()) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPoint p = clientPoint(event);
    emit OnMouseDown(this, event->button(), {event->buttons(), event->modifiers()}, p.x(), p.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouseSignalsConnected()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint p = clientPoint(event);
    emit OnMouseMove(this, {event->buttons(), event->modifiers()}, p.x(), p.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mouseSignalsConnected()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint p = clientPoint(event);
    emit OnMouseUp(this, event->button(), {event->buttons(), event->modifiers()}, p.x(), p.y());
}
