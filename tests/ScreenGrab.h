#pragma once
// The pixels a control shows on a screen of a given device pixel ratio.
//
// The reference tests run on the offscreen platform with three screens, of
// ratio 1, 1.5 and 2 (tests/offscreen-screens.json). A control is shown in a
// window on one of them and its pixels are read back from that window.

#include <QColor>
#include <QImage>

class QScreen;
class QWidget;

namespace ScreenGrab {

/// Selects the offscreen platform with the three test screens. Call before
/// the application object is created.
void UseTestScreens();

/// The test screen of this device pixel ratio, or null.
QScreen *ScreenWithRatio(qreal ratio);

/// Shows `control` (a widget without a parent) at the top left of a window
/// filled with `background` on the screen of `ratio`, reads the control's
/// pixels back with QScreen::grabWindow, and takes the control out of the
/// window again. A null image when there is no such screen.
QImage OnScreen(QWidget *control, qreal ratio, const QColor &background);

/// The control drawn by QWidget::render into an image of `ratio` filled
/// with `background`, without any screen.
QImage Rendered(QWidget *control, qreal ratio, const QColor &background);

} // namespace ScreenGrab
