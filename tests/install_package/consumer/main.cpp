// Paints a default segment display from the installed package and checks
// that something was drawn.

#include "controls/SegmentDisplay.h"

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
        std::fprintf(stderr, "image is %d x %d, expected 124 x 48\n", image.width(),
                     image.height());
        return 1;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != 0)
                return 0;
        }
    }
    std::fprintf(stderr, "the display painted nothing: every pixel is black\n");
    return 1;
}
