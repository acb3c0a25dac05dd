// One paint of the LED meter beside QImage::fill of the same area, the floor
// that no paint of that area can beat. Two meters: 64 bars of 100 segments at
// 800 x 600, and a new meter (20 x 100, one bar of 10 segments). The meter is
// rendered with QWidget::render into a pre-allocated image of its size,
// without a background of its own, as its parent's paint would draw it. After
// the run a table gives the time per paint of each and their ratio.

#include "controls/LedMeter.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const kMeter = "TLedMeter";
const char *const kFill = "QImage::fill";

struct Size
{
    const char *label;
    int width;
    int height;
};

const Size kDefault{"20x100", 20, 100};
const Size kLarge{"800x600", 800, 600};

std::string benchmarkName(const char *what, const Size &size)
{
    return std::string(what) + "/" + size.label;
}

void renderLoop(benchmark::State &state, TLedMeter &meter)
{
    QImage image(meter.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // The first render, outside the timing, polishes the widget, delivers
    // its pending resize and lays the meter out.
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    for (auto _ : state) {
        meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void fillLoop(benchmark::State &state, const Size &size)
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
    meter.UpdateLayout();
    if (meter.Layout().SegmentCount != 100 || meter.Layout().BarWidth < 1) {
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

class TableReporter : public benchmark::ConsoleReporter
{
public:
    TableReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &reports) override
    {
        for (const Run &run : reports) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            Total &total = m_totals[run.run_name.function_name];
            total.seconds += run.real_accumulated_time;
            total.iterations += static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(reports);
    }

    double MicrosecondsPerRun(const std::string &name) const
    {
        const auto it = m_totals.find(name);
        if (it == m_totals.end() || it->second.iterations <= 0)
            return -1.0;
        return it->second.seconds / it->second.iterations * 1e6;
    }

private:
    struct Total
    {
        double seconds = 0.0;
        double iterations = 0.0;
    };
    std::map<std::string, Total> m_totals;
};

void printTable(const TableReporter &reporter)
{
    std::printf("\nTime per paint (real time) beside QImage::fill of the same area\n");
    std::printf("%-22s %14s %14s %14s\n", "meter", "TLedMeter", "QImage::fill", "paint/fill");
    struct Row
    {
        const char *label;
        const Size *size;
    };
    for (const Row &row : {Row{"new meter 20x100", &kDefault}, Row{"64x100 at 800x600", &kLarge}}) {
        const double paint = reporter.MicrosecondsPerRun(benchmarkName(kMeter, *row.size));
        const double fill = reporter.MicrosecondsPerRun(benchmarkName(kFill, *row.size));
        char paintText[32] = "-";
        char fillText[32] = "-";
        char ratioText[32] = "-";
        if (paint >= 0)
            std::snprintf(paintText, sizeof paintText, "%.2f us", paint);
        if (fill >= 0)
            std::snprintf(fillText, sizeof fillText, "%.2f us", fill);
        if (paint >= 0 && fill > 0)
            std::snprintf(ratioText, sizeof ratioText, "%.1f", paint / fill);
        std::printf("%-22s %14s %14s %14s\n", row.label, paintText, fillText, ratioText);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QApplication app(argc, argv);

    benchmark::RegisterBenchmark(benchmarkName(kMeter, kDefault).c_str(), paintDefault);
    benchmark::RegisterBenchmark(benchmarkName(kFill, kDefault).c_str(), fillDefault);
    benchmark::RegisterBenchmark(benchmarkName(kMeter, kLarge).c_str(), paintLarge);
    benchmark::RegisterBenchmark(benchmarkName(kFill, kLarge).c_str(), fillLarge);

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTable(reporter);
    return 0;
}
