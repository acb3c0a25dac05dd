// The segment display configurator: edit every property of a TSegmentDisplay,
// see it in the preview, copy the matching Pascal code, and watch the examples.

#include "configurator_kit/Application.h"
#include "configurator_kit/QuitAfterFirstPaint.h"
#include "segment_display_configurator/Program.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // The title of error message boxes.
    TApplication::setApplicationName(QStringLiteral("SegmentDisplay Configurator"));
    SegmentDisplayConfigurator::CreateForms();
    // Only for the start-up benchmark, which sets the variable.
    Kit::QuitAfterFirstPaintWhenAsked(TApplication::MainForm());
    // Runs until the main dialog is closed.
    const int result = TApplication::exec();
    SegmentDisplayConfigurator::DestroyForms();
    return result;
}
