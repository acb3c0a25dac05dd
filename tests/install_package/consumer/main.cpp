// Paints a default segment display, LED meter and signal strength control from
// the installed package and checks that something was drawn; puts the three
// in a layout and checks the room they get; catches an error a library
// throws. Compiling it checks that the public headers keep to the consumer's
// C++ standard and leave the global names below to the consumer.

#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"
#include "controls/SignalStrength.h"
#include "core/Exceptions.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>

#include <cstdio>

static_assert(__cplusplus == CONSUMER_CPLUSPLUS, "the package changed the consumer's C++ standard");

// Names a program may well declare for itself. Were any of them declared by
// the package in the global namespace, these declarations would not compile.
enum ConsumerNames {
    taLeftJustify,
    taRightJustify,
    taCenter,
    loVertical,
    loHorizontal,
    lsNormal,
    lsBiDirectional,
    ssClassic,
    ssBlock,
    ss80th,
    SegA,
    SegB,
    SegC,
    SegD,
    SegE,
    SegF,
    SegG,
};
constexpr int clBlack = 0, clRed = 0, clBtnFace = 0, clWindow = 0, SYS_COLOR_BASE = 0;
constexpr int IsSystemColor = 0, ColorToRGB = 0, ColorToQColor = 0, ColorToOpaquePixel = 0, RGBToColor = 0,
              QColorToColor = 0;

namespace {

/// The three controls side by side in a box layout, shown at the window's own
/// size hint: each asks for a size, is visible inside the window, and gets at
/// least the size it asks for.
bool checkLayout()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *display = new TSegmentDisplay;
    auto *meter = new TLedMeter;
    auto *signal = new TSignalStrength;
    layout->addWidget(display);
    layout->addWidget(meter);
    layout->addWidget(signal);
    window.show();
    window.resize(window.sizeHint());
    QApplication::processEvents();

    bool ok = true;
    const QWidget *controls[] = {display, meter, signal};
    for (const QWidget *control : controls) {
        const char *name = control->metaObject()->className();
        const QRect geometry = control->geometry();
        const QSize hint = control->sizeHint();
        if (!control->isVisible() || !window.rect().contains(geometry)) {
            std::fprintf(stderr, "%s is not shown inside its window\n", name);
            ok = false;
        }
        if (!hint.isValid() || hint.isEmpty()) {
            std::fprintf(stderr, "%s has no size hint\n", name);
            ok = false;
        }
        if (hint.isValid() && (geometry.width() < hint.width() || geometry.height() < hint.height())) {
            std::fprintf(stderr, "%s got %d x %d, less than its size hint %d x %d\n", name, geometry.width(),
                         geometry.height(), hint.width(), hint.height());
            ok = false;
        }
        if (geometry.isEmpty()) {
            std::fprintf(stderr, "%s got no room\n", name);
            ok = false;
        }
    }
    return ok;
}

/// An error thrown inside a library is caught here by its type.
bool checkErrors()
{
    TDesign design;
    try {
        design.Assign(nullptr);
    } catch (const EConvertError &error) {
        return QString::fromUtf8(error.what()) == error.Message();
    } catch (...) {
        std::fprintf(stderr, "TDesign::Assign(nullptr) threw something else than EConvertError\n");
        return false;
    }
    std::fprintf(stderr, "TDesign::Assign(nullptr) threw nothing\n");
    return false;
}

} // namespace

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

    if (!checkLayout() || !checkErrors())
        return 1;
    return 0;
}
