#pragma once
// The start of the signal strength configurator.

namespace SignalStrengthConfigurator {

/// Creates the forms in their order: the main dialog (MainDialog,
/// which creates the control), then the preview dialog (PreviewDialog, which
/// takes the control over and shows itself). Needs the application object.
void CreateForms();

/// Frees the forms that still exist, the preview first and then the main
/// dialog with its control, as the application frees its forms at the end.
void DestroyForms();

} // namespace SignalStrengthConfigurator
