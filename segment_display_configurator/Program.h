#pragma once
// The start of the segment display configurator, and the globals through
// which its windows reach one another.

#include "configurator_kit/FormOnDemand.h"

#include <QPointer>

namespace SegmentDisplayConfigurator {

class TDisplayExamplesDialog;
class TMainDialog;
class TPreviewDialog;

/// The windows of the running program, set by CreateForms. Each is null once
/// its window has been destroyed. The examples window, hidden until the user
/// opens it, is built the first time the program reaches for it (the
/// Examples button), so that the start does not wait for it.
extern QPointer<TMainDialog> MainDialog;
extern Kit::TFormOnDemand<TDisplayExamplesDialog> DisplayExamplesDialog;
extern QPointer<TPreviewDialog> PreviewDialog;

/// Creates the windows in their order: the main dialog (which creates the
/// display), the examples window (due, built when first reached for) and the
/// preview (which takes the display to show it), and shows the main dialog
/// and the preview.
void CreateForms();

/// Destroys the windows that still exist, the main dialog (and with it the
/// display) last.
void DestroyForms();

} // namespace SegmentDisplayConfigurator
