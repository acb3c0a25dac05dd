#pragma once
// The start of the segment display configurator.

namespace SegmentDisplayConfigurator {

/// Creates the windows in their order: the main dialog (which creates the
/// display), the examples window (hidden) and the preview (shown), and sets
/// MainDialog, DisplayExamplesDialog and PreviewDialog.
void CreateForms();

/// Destroys the windows created by CreateForms, the main dialog (and with it
/// the display) last.
void DestroyForms();

} // namespace SegmentDisplayConfigurator
