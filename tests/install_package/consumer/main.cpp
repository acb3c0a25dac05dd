// Paints a default segment display, LED meter and signal strength control from
// the installed package and checks that something was drawn.

#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"
#include "controls/SignalStrength.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    TSegmentDisplay display;
    display.SetText("12.3");

    QImage image(display.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    display.render(&image);

    if (image.size() != QSize(124, 48)) {
        std::fprintf(stderr, "image is %d x %d, expected 124 x 48\n", image.width(), image.height());
        return 1;
    }
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = (image.pixel(x, y) & 0xffffff) != 0;
    }
    if (!drawn) {
        std::fprintf(stderr, "the display painted nothing: every pixel is black\n");
        return 1;
    }

    // The meter's bottom segment is lit (light green), the top one dark red.
    TLedMeter meter;
    QImage meterImage(meter.size(), QImage::Format_RGB32);
    meterImage.fill(Qt::black);
    meter.render(&meterImage, QPoint(), QRegion(), QWidget::RenderFlags());
    if (meterImage.pixel(10, 95) != qRgb(0x96, 0xFF, 0x91) || meterImage.pixel(10, 5) != qRgb(0x40, 0, 0)) {
        std::fprintf(stderr, "the LED meter did not paint its segments\n");
        return 1;
    }

    // Four bars, two of them lit: the bottom left pixel of the first bar.
    TSignalStrength signal;
    signal.SetLevel(0.5f);
    QImage bars(signal.size(), QImage::Format_RGB32);
    bars.fill(Qt::black);
    signal.render(&bars, QPoint(), QRegion(), QWidget::DrawChildren);
    if (bars.pixel(1, 31) != DisplayControls::ColorToOpaquePixel(signal.OnColor())) {
        std::fprintf(stderr, "the signal strength control did not light its first bar\n");
        return 1;
    }
    return 0;
}
