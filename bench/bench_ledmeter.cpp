// One paint of the LED meter beside QImage::fill of the same area, the floor
// that no paint of that area can beat. Two meters: 64 bars of 100 segments at
// 800 x 600, and a new meter (20 x 100, one bar of 10 segments). The meter is
// rendered with QWidget::render into a pre-allocated image of its size,
// without a background of its own, as its parent's paint would draw it. After
// the run a table gives the time per paint of each and their ratio.

#include "bench/BenchTable.h"
#include "controls/LedMeter.h"

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const char *const kMeter = "TLedMeter";
const char *const kFill = "QImage::fill";

const Bench::Size kDefault{"20x100", 20, 100};
const Bench::Size kLarge{"800x600", 800, 600};

// The meter paints no background of its own; it is rendered as its parent's
// paint would draw it. The first render also lays the meter out.
void renderLoop(benchmark::State &state, TLedMeter &meter)
{
    Bench::RenderLoop(state, meter, QWidget::RenderFlags());
}

void fillLoop(benchmark::State &state, const Bench::Size &size)
{
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const QColor colors[] = {QColor(0x96, 0xFF, 0x91), QColor(0x19, 0x30, 0x1E)};
    int i = 0;
    for (auto _ : state) {
        image.fill(colors[i ^= 1]);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void paintDefault(benchmark::State &state)
{
    TLedMeter meter;
    meter.SetLevel(0.5f);
    renderLoop(state, meter);
}

void paintLarge(benchmark::State &state)
{
    TLedMeter meter;
    meter.resize(kLarge.width, kLarge.height);
    meter.SetBarCount(64);
    meter.SetSegmentSize(4); // pitch 6: (600 + 2) / 6 = 100 segments
    meter.LoadColorScheme(2);
    // One sine period over the bars: about half the segments lit.
    for (int i = 0; i < 64; ++i)
        meter.SetLevels(i, float(0.5 + 0.5 * std::sin(i * 6.283185307179586 / 64)));
    const TLedMeterGeometry geometry(meter.size(), meter);
    if (geometry.SegmentCount() != 100 || geometry.BarWidth() < 1) {
        state.SkipWithError("the meter does not have 100 segments");
        return;
    }
    renderLoop(state, meter);
}

void fillDefault(benchmark::State &state)
{
    fillLoop(state, kDefault);
}

void fillLarge(benchmark::State &state)
{
    fillLoop(state, kLarge);
}

void printTable(const Bench::TableReporter &reporter)
{
    const Bench::Table table{"Time per paint (real time) beside QImage::fill of the same area",
                             "meter",
                             "TLedMeter",
                             "QImage::fill",
                             "paint/fill",
                             22,
                             14,
                             "%.1f"};
    Bench::PrintTable(reporter, table,
                      {{"new meter 20x100", Bench::Name(kMeter, kDefault), Bench::Name(kFill, kDefault)},
                       {"64x100 at 800x600", Bench::Name(kMeter, kLarge), Bench::Name(kFill, kLarge)}});
}

} // namespace

int main(int argc, char **argv)
{
    return Bench::Main(
        argc, argv,
        [] {
            benchmark::RegisterBenchmark(Bench::Name(kMeter, kDefault).c_str(), paintDefault);
            benchmark::RegisterBenchmark(Bench::Name(kFill, kDefault).c_str(), fillDefault);
            benchmark::RegisterBenchmark(Bench::Name(kMeter, kLarge).c_str(), paintLarge);
            benchmark::RegisterBenchmark(Bench::Name(kFill, kLarge).c_str(), fillLarge);
        },
        printTable);
}
