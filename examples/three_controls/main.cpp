// A clock, a stereo level meter and a signal indicator in one window.

#include <controls/LedMeter.h>
#include <controls/SegmentDisplay.h>
#include <controls/SignalStrength.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cmath>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Display controls");
    auto *layout = new QHBoxLayout(&window);

    // Six digits and two colons, matching the "hh:mm:ss" text written by tick.
    auto *clock = new TSegmentDisplay;
    clock->SetModules("88:88:88");
    clock->Design()->SetStyle(TDesign::ss80th);
    clock->Design()->SetBrightColor(0x40FF40); // $00BBGGRR: red in the low byte
    clock->Design()->SetDarkColor(0x103010);
    // Stretch 1 gives the clock the window's extra width; the meter and the indicator keep stretch
    // 0.
    layout->addWidget(clock, 1);

    auto *meter = new TLedMeter;
    meter->SetBarCount(2);
    layout->addWidget(meter);

    auto *signal = new TSignalStrength;
    signal->SetBarCount(5);
    layout->addWidget(signal);

    // Captures the three controls by reference; the layout makes them children of the window,
    // which outlives the event loop.
    const auto tick = [&] {
        const QTime now = QTime::currentTime();
        clock->SetText(now.toString("hh:mm:ss"));
        // Seconds since midnight drive the sines: bar 0 swings with a period of about 3.1 s, bar 1
        // about 2.3 s, each between 0.05 and 0.95.
        const float t = now.msecsSinceStartOfDay() / 1000.0f;
        meter->SetLevels(0, 0.5f + 0.45f * std::sin(t * 2.0f));
        meter->SetLevels(1, 0.5f + 0.45f * std::sin(t * 2.7f));
        signal->SetLevel(0.5f + 0.5f * std::sin(t / 3.0f));
    };
    // A first call fills the controls before the first timeout.
    tick();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(100);

    window.show();
    return app.exec();
}
