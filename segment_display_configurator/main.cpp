#include "configurator_kit/Application.h"
#include "segment_display_configurator/Program.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("SegmentDisplay Configurator"));
    SegmentDisplayConfigurator::CreateForms();
    const int result = app.exec();
    SegmentDisplayConfigurator::DestroyForms();
    return result;
}
