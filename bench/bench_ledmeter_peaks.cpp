// What peak hold and the clip indicator cost: the 64 x 100 meter at 800 x 600
// with held peaks above every level and latched clip indicators, beside the
// same meter with both off, in one run. Two measures: one paint (rendered as
// in bench_ledmeter), and the 64 level writes of one refresh of the levels.
// After the run a table gives the time of each and their ratio.

#include "bench/BenchTable.h"
#include "controls/LedMeter.h"

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>

namespace {

const char *const kOn = "peaks and clip";
const char *const kOff = "plain";

const Bench::Size kPaint{"paint", 800, 600};
const Bench::Size kWrites{"writes", 800, 600};

constexpr int kBars = 64;

float sine(int i, float phase)
{
    return float(0.5 + 0.5 * std::sin(i * 6.283185307179586 / kBars + double(phase)));
}

// The meter of bench_ledmeter: 64 bars of 100 segments, a sine over the
// bars. With `peaks` a peak held until reset above every level, and the clip
// indicators of the bars that reached 0.9 latched.
void setUp(TLedMeter &meter, bool peaks)
{
    meter.resize(kPaint.width, kPaint.height);
    meter.SetBarCount(kBars);
    meter.SetSegmentSize(4);
    meter.LoadColorScheme(2);
    if (peaks) {
        meter.SetPeakHold(true);
        meter.SetPeakHoldTime(0);
        meter.SetClipLevel(0.9f);
    }
    for (int i = 0; i < kBars; ++i)
        meter.SetLevels(i, std::min(sine(i, 0.0f) + 0.3f, 1.0f));
    for (int i = 0; i < kBars; ++i)
        meter.SetLevels(i, sine(i, 0.0f));
}

bool checked(benchmark::State &state, const TLedMeter &meter, bool peaks)
{
    const TLedMeterGeometry geometry(meter.size(), meter);
    if (geometry.SegmentCount() != 100) {
        state.SkipWithError("the meter does not have 100 segments");
        return false;
    }
    if (peaks && (!meter.Clipped(kBars / 4) || !(meter.Peak(0) > meter.Levels(0)))) {
        state.SkipWithError("no peaks or clip indicators to show");
        return false;
    }
    return true;
}

void paint(benchmark::State &state, bool peaks)
{
    TLedMeter meter;
    setUp(meter, peaks);
    if (checked(state, meter, peaks))
        Bench::RenderLoop(state, meter, QWidget::RenderFlags());
}

// One refresh of all the levels, as an audio meter writes them: every bar
// moves, so that peaks are compared, and now and then raised.
void writes(benchmark::State &state, bool peaks)
{
    TLedMeter meter;
    setUp(meter, peaks);
    if (!checked(state, meter, peaks))
        return;
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 0.1f;
        for (int i = 0; i < kBars; ++i)
            meter.SetLevels(i, sine(i, phase));
        benchmark::ClobberMemory();
    }
}

void printTable(const Bench::TableReporter &reporter)
{
    const Bench::Table table{"The 64 x 100 meter with peaks and clip on beside the same meter without",
                             "measure",
                             "peaks and clip",
                             "plain",
                             "on/off",
                             22,
                             16,
                             "%.2f"};
    Bench::PrintTable(reporter, table,
                      {{"one paint", Bench::Name(kOn, kPaint), Bench::Name(kOff, kPaint)},
                       {"64 level writes", Bench::Name(kOn, kWrites), Bench::Name(kOff, kWrites)}});
}

} // namespace

int main(int argc, char **argv)
{
    return Bench::Main(
        argc, argv,
        [] {
            benchmark::RegisterBenchmark(Bench::Name(kOn, kPaint).c_str(), paint, true);
            benchmark::RegisterBenchmark(Bench::Name(kOff, kPaint).c_str(), paint, false);
            benchmark::RegisterBenchmark(Bench::Name(kOn, kWrites).c_str(), writes, true);
            benchmark::RegisterBenchmark(Bench::Name(kOff, kWrites).c_str(), writes, false);
        },
        printTable);
}
