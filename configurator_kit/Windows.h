#pragma once
// Where the windows of the programs open, and what stays above what.
//
// Each program has a main dialog and a preview that stays on top of other
// windows. The windows open at their laid-out positions where they fit on
// the screen and are moved (never resized) onto it where they do not. A
// preview that would cover its main dialog there opens beside it instead,
// when the screen has room. A modal dialog (the colour dialog, an error box)
// stays on top as well, and being the newest window there, it is above the
// previews while it is open. Ctrl+P in a main dialog shows its preview again.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

class QAction;
class QWidget;

namespace Kit {

/// The space kept between a preview and the window it opens beside.
inline constexpr int WindowGap = 8;

/// The part of the screen at `point` that windows may use (the primary
/// screen's when no screen is there).
QRect AvailableGeometry(QPoint point);

/// The part of the primary screen that windows may use.
QRect DesktopArea();

/// The frame margins `window` has on screen once shown. Before, the margins
/// of another window of the program that is shown, or those of a common
/// title bar and border when none is.
QMargins ExpectedFrameMargins(const QWidget *window);

/// The frame `window` will have when its frame's top left corner (what
/// QWidget::move takes) is at `position`.
QRect ExpectedFrame(const QWidget *window, QPoint position);

/// The top left corner nearest to `frame`'s at which it lies within
/// `available`; a frame larger than `available` is put at its top left.
QPoint FitInto(const QRect &frame, const QRect &available);

/// The top left corner for `frame`: its own position (moved into
/// `available`) when there it overlaps none of `obstacles`; else the nearest
/// place beside an obstacle (left or right of it rather than above or below)
/// that lies within `available` and overlaps none; else its own position,
/// moved into `available`.
QPoint PlaceAvoiding(const QRect &frame, const QRect &available, const QList<QRect> &obstacles);

/// Moves `window` to `position`, or as near to it as its frame lies on the
/// screen, and keeps it on the screen when it is first shown (when the window
/// manager's frame may turn out larger than expected).
void MoveOnScreen(QWidget *window, QPoint position);

/// Moves `window` as MoveOnScreen does, or beside the windows of `avoid`
/// when at `position` it would cover one of them and the screen has room
/// beside it.
void MoveBeside(QWidget *window, QPoint position, const QList<const QWidget *> &avoid);

/// The position at which `window`'s frame is centred on `area`.
QPoint CentredOn(const QWidget *window, const QRect &area);

/// Makes `dialog` (a modal dialog created with a DialogParent, not yet
/// shown) stay on top, so that no preview covers it while it is open.
void KeepAbovePreviews(QWidget *dialog);

/// The window a dialog of the program opens over: `preferred`'s window if
/// given, else the active window, else the program's main form.
QWidget *DialogParent(QWidget *preferred = nullptr);

/// Adds the action "Show Preview" (Ctrl+P) to `mainDialog`: it shows
/// `preview` again (after the user closed it) and raises it. The action is
/// in the dialog's context menu, where the user finds its shortcut.
QAction *AddShowPreviewAction(QWidget *mainDialog, QWidget *preview);

} // namespace Kit
