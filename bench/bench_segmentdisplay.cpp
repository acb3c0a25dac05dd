// One paint of the segment display against one paint of Qt's QLCDNumber of
// the same size showing the same digits. Both are rendered with
// QWidget::render into a pre-allocated image of the widget's size, so both
// pay the same overhead. After the run a table gives the time per paint of
// each and their ratio.

#include "controls/SegmentDisplay.h"

#include <QApplication>
#include <QImage>
#include <QLCDNumber>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kOurs = "TSegmentDisplay";
const char *const kQt = "QLCDNumber";

struct Size
{
    const char *label;
    int width;
    int height;
};

// The default display: 124 x 48, four digits with point.
const Size kSmall{"124x48", 124, 48};
// A wide clock: date, time and milliseconds in one row.
const Size kLarge{"1200x200", 1200, 200};

std::string benchmarkName(const char *widget, const Size &size)
{
    return std::string(widget) + "/" + size.label;
}

// Renders the widget into an image of its size until the benchmark has
// enough iterations. The first render, outside the timing, polishes the
// widget and delivers its pending resize.
void renderLoop(benchmark::State &state, QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image);
    for (auto _ : state) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void paintOursSmall(benchmark::State &state)
{
    TSegmentDisplay display;
    display.SetText(" 12.3");
    renderLoop(state, display);
}

void paintOursLarge(benchmark::State &state)
{
    TSegmentDisplay display;
    display.resize(kLarge.width, kLarge.height);
    display.SetModules("88888888888 88:88:88.888");
    display.SetText("2018-04-10 18:31:27.123");
    display.Design()->SetInnerGlow(true);
    renderLoop(state, display);
}

void paintQtSmall(benchmark::State &state)
{
    // "12.3" in four cells: QLCDNumber gives the point a cell of its own.
    QLCDNumber lcd(4);
    lcd.resize(kSmall.width, kSmall.height);
    lcd.display(QStringLiteral("12.3"));
    renderLoop(state, lcd);
}

void paintQtLarge(benchmark::State &state)
{
    // QLCDNumber shows every character of the string, '-', ' ', ':' and '.'
    // included, in a cell of its own, so 23 cells hold it unchanged. Our
    // display needs 22 modules for it, its point sharing a digit.
    QLCDNumber lcd(23);
    lcd.resize(kLarge.width, kLarge.height);
    lcd.display(QStringLiteral("2018-04-10 18:31:27.123"));
    renderLoop(state, lcd);
}

// The console output as usual, and the real time per iteration of every
// benchmark kept for the table.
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

    /// Microseconds per paint, or a negative value when the benchmark did not run.
    double MicrosecondsPerPaint(const std::string &name) const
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
    std::printf("\nTime per paint (real time, render into a widget-sized image)\n");
    std::printf("%-10s %18s %18s %14s\n", "size", "TSegmentDisplay", "QLCDNumber", "ours/QLCD");
    for (const Size *size : {&kSmall, &kLarge}) {
        const double ours = reporter.MicrosecondsPerPaint(benchmarkName(kOurs, *size));
        const double qt = reporter.MicrosecondsPerPaint(benchmarkName(kQt, *size));
        char oursText[32] = "-";
        char qtText[32] = "-";
        char ratioText[32] = "-";
        if (ours >= 0)
            std::snprintf(oursText, sizeof oursText, "%.2f us", ours);
        if (qt >= 0)
            std::snprintf(qtText, sizeof qtText, "%.2f us", qt);
        if (ours >= 0 && qt > 0)
            std::snprintf(ratioText, sizeof ratioText, "%.2f", ours / qt);
        std::printf("%-10s %18s %18s %14s\n", size->label, oursText, qtText, ratioText);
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

    benchmark::RegisterBenchmark(benchmarkName(kOurs, kSmall).c_str(), paintOursSmall);
    benchmark::RegisterBenchmark(benchmarkName(kQt, kSmall).c_str(), paintQtSmall);
    benchmark::RegisterBenchmark(benchmarkName(kOurs, kLarge).c_str(), paintOursLarge);
    benchmark::RegisterBenchmark(benchmarkName(kQt, kLarge).c_str(), paintQtLarge);

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTable(reporter);
    return 0;
}
