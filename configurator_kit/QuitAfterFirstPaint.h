#pragma once
// A way for the start-up benchmark to time a program from its start to the
// first paint of its main window: with DC_QUIT_AFTER_FIRST_PAINT set in the
// environment, the program quits as soon as that window has painted itself.
// Without it nothing changes.

class QWidget;

namespace Kit {

/// The environment variable that asks a program to quit after its first paint.
inline constexpr char QuitAfterFirstPaintVariable[] = "DC_QUIT_AFTER_FIRST_PAINT";

/// True when the environment asks the program to quit after its first paint
/// (the variable is set to anything but empty or "0").
bool QuitAfterFirstPaintAsked();

/// When the environment asks for it, makes the event loop end (exec returns
/// 0, the windows are left as they are) once it has finished the first paint
/// of `form`.
/// Call it after the form is created and before the event loop runs, which is
/// where a window is painted.
void QuitAfterFirstPaintWhenAsked(QWidget *form);

} // namespace Kit
