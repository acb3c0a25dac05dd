#pragma once
// Base of the library's controls: a widget that paints itself through a
// canvas in one Paint routine.

#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QWidget>

class TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *parent = nullptr);

    /// The control's own area: (0, 0, Width, Height).
    TRect ClientRect() const { return {0, 0, width(), height()}; }

    /// Requests a repaint; the paint follows from the event loop.
    void Invalidate() { update(); }

signals:
    /// Fired by the default Paint, with the canvas already set up.
    void OnPaint(TGraphicControl *Sender);

protected:
    /// Draws the control on Canvas(). The default fires OnPaint.
    virtual void Paint();
    /// Called after the control's size has changed.
    virtual void Resize() {}
    /// Called after the control has been enabled or disabled.
    virtual void EnabledChanged() {}

    /// The canvas of the paint in progress; null outside Paint.
    TCanvas *Canvas() const { return m_canvas; }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TCanvas *m_canvas = nullptr;
};
