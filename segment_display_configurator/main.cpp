#include "platform/Application.h"
#include "segment_display_configurator/DemoWindow.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationDisplayName(QStringLiteral("Segment display"));
    DemoWindow window;
    window.show();
    return app.exec();
}
