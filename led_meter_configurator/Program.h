#pragma once
// The start of the LED meter configurator, and the globals through which its
// windows reach one another.

#include <QPointer>

namespace LedMeterConfigurator {

class TMainDialog;
class TPreviewDialog;

/// The windows of the running program, set by CreateForms. Each is null once
/// its window has been destroyed.
extern QPointer<TMainDialog> MainDialog;
extern QPointer<TPreviewDialog> PreviewDialog;

/// Creates the windows in their order: the main dialog (which creates the
/// meter), then the preview (which takes the meter to show it), and shows
/// both.
void CreateForms();

/// Destroys the windows that still exist, the main dialog (and with it the
/// meter) last.
void DestroyForms();

} // namespace LedMeterConfigurator
