// The LED meter configurator: edit every setting of a TLedMeter, try levels
// with Ramp, Sinus and the mouse, and copy the matching Pascal code.

#include "configurator_kit/Application.h"
#include "configurator_kit/QuitAfterFirstPaint.h"
#include "led_meter_configurator/Program.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    LedMeterConfigurator::CreateForms();
    // Only for the start-up benchmark, which sets the variable.
    Kit::QuitAfterFirstPaintWhenAsked(TApplication::MainForm());
    // Runs until the main dialog is closed; the preview does not keep the
    // program alive.
    const int result = TApplication::exec();
    LedMeterConfigurator::DestroyForms();
    return result;
}
