#pragma once
// The start of the LED meter configurator.

namespace LedMeterConfigurator {

/// Creates the forms in the order the program needs them: the main dialog
/// (which creates the meter), then the preview dialog (which takes the meter
/// from it). Sets MainDialog and PreviewDialog and shows both windows.
void CreateForms();

/// Frees the forms that still exist, the preview first; either may have been
/// freed already.
void FreeForms();

} // namespace LedMeterConfigurator
