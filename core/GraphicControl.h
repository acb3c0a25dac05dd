#pragma once
// Base of the library's controls: a widget that paints itself through a
// canvas in one Paint routine.

#include "core/Canvas.h"
#include "core/Types.h"

#include <QWidget>

/// The mouse buttons held and the modifier keys down during a mouse event.
struct TShiftState
{
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
};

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
    /// A mouse button went down at (X, Y) in client coordinates (positions
    /// beyond the int range stop at its ends); Shift holds
    /// the buttons down after the press (Button among them) and the modifier
    /// keys. While anything is connected to the mouse signals, the control
    /// takes its mouse events (they no longer go on to its parent) and keeps
    /// the mouse until the last button is released.
    void OnMouseDown(TGraphicControl *Sender, Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    /// The mouse moved to (X, Y). Without mouse tracking (QWidget::
    /// setMouseTracking) this fires only while a button is held.
    void OnMouseMove(TGraphicControl *Sender, TShiftState Shift, int X, int Y);
    /// A mouse button was released at (X, Y); Shift holds the buttons still down.
    void OnMouseUp(TGraphicControl *Sender, Qt::MouseButton Button, TShiftState Shift, int X, int Y);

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
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mouseSignalsConnected() const;

    TCanvas *m_canvas = nullptr;
};
