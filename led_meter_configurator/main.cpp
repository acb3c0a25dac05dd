// The LED meter configurator: edit every setting of a TLedMeter, try levels
// with Ramp, Sinus and the mouse, and copy the matching Pascal code.

#include "led_meter_configurator/Program.h"
#include "configurator_kit/Application.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    LedMeterConfigurator::CreateForms();
    // Runs until the main dialog is closed; the preview does not keep the
    // program alive.
    const int result = app.exec();
    LedMeterConfigurator::FreeForms();
    return result;
}
