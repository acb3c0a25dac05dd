/*
 * Turns Qt's paint, resize and enable-change events into the virtual Paint, Resize and
 * EnabledChanged hooks.
 */
#include "platform/GraphicControl.h"

#include <QPaintEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent) {}

void TGraphicControl::Paint()
{
    emit OnPaint(this);
}

void TGraphicControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    TCanvas canvas(&painter, TRect::FromQRect(event->rect() & rect()));
    m_canvas = &canvas;
    // Clears m_canvas on scope exit, even if Paint throws, so Canvas() never points at this dead
    // stack canvas.
    struct Reset
    {
        TCanvas *&canvas;
        ~Reset() { canvas = nullptr; }
    } reset{m_canvas};
    Paint();
}

void TGraphicControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Resize();
}

void TGraphicControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        EnabledChanged();
}
