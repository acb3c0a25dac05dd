// The signal strength configurator: a main dialog with an editor for every
// property of one TSignalStrength control, and a preview window that shows it.

#include "configurator_kit/Application.h"
#include "configurator_kit/QuitAfterFirstPaint.h"
#include "signal_strength_configurator/Program.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // The title of error message boxes. (Not the display name, which Qt would
    // append to every window title.)
    TApplication::setApplicationName(QStringLiteral("TSignalStrength Configurator"));
    SignalStrengthConfigurator::CreateForms();
    // Only for the start-up benchmark, which sets the variable.
    Kit::QuitAfterFirstPaintWhenAsked(TApplication::MainForm());
    // Runs until the main dialog is closed.
    const int result = TApplication::exec();
    SignalStrengthConfigurator::DestroyForms();
    return result;
}
