#pragma once
// Base of the library's controls: a widget that reports the mouse through
// signals that name the control.

#include "core/DisplayControlsCoreExport.h"
#include <QWidget>

/// The mouse buttons held and the modifier keys down during a mouse event.
struct TShiftState
{
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
};

class DISPLAYCONTROLSCORE_EXPORT TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *parent = nullptr);

signals:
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
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mouseSignalsConnected() const;
};
