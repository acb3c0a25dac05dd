#pragma once
// The start of the signal strength configurator, and the globals through
// which its windows reach one another.

#include <QPointer>

namespace SignalStrengthConfigurator {

class TMainDialog;
class TPreviewDialog;

/// The windows of the running program, set by CreateForms. Each is null once
/// its window has been destroyed.
extern QPointer<TMainDialog> MainDialog;
extern QPointer<TPreviewDialog> PreviewDialog;

/// Creates the windows in their order: the main dialog (which creates the
/// control), then the preview (which takes the control to show it), and
/// shows both.
void CreateForms();

/// Destroys the windows that still exist, the main dialog (and with it the
/// control) last.
void DestroyForms();

} // namespace SignalStrengthConfigurator
