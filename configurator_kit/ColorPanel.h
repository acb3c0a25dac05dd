#pragma once
// Panels that show a colour, and the colour panel that works as a button.

#include "core/Color.h"

#include <QFrame>

namespace Kit {

/// Shows `color` as the background of `panel` and keeps the value as given
/// (a system colour stays one for PanelColor).
void SetPanelColor(QWidget *panel, TGraphicsColor color);

/// The colour SetPanelColor last gave `panel`; for a panel it never coloured,
/// the colour of its background.
TGraphicsColor PanelColor(const QWidget *panel);

} // namespace Kit

/// A sunken panel that shows one colour and works as a button: a click with
/// the left button, or Space, Enter or Return while it has the focus, runs
/// Click. It takes the focus by Tab and by click and shows it with a dotted
/// frame that stands out against its colour. Screen readers see a button;
/// give it an accessible name that says which colour it picks ("Bright
/// colour").
class TColorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TColorPanel(QWidget *parent = nullptr);

    TGraphicsColor Color() const { return Kit::PanelColor(this); }
    void SetColor(TGraphicsColor color) { Kit::SetPanelColor(this, color); }

    /// Does what a click does: fires OnClick.
    void Click();

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_mouseDown = false;
    bool m_spaceDown = false;
};
