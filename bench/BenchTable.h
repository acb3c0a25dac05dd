#pragma once
// Shared pieces of the paint benchmarks: render loops, and a table of the
// real time per run of two benchmarks side by side with their ratio.

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace Bench {

/// A widget size with its label in benchmark names and tables.
struct Size
{
    const char *label;
    int width;
    int height;
};

/// "what/label", the name a benchmark is registered and looked up under.
inline std::string Name(const char *what, const Size &size)
{
    return std::string(what) + "/" + size.label;
}

/// Renders the widget into an image of its size until the benchmark has
/// enough iterations. The first render, outside the timing, polishes the
/// widget and delivers its pending resize.
inline void RenderLoop(benchmark::State &state, QWidget &widget,
                       QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), flags);
    for (auto _ : state) {
        widget.render(&image, QPoint(), QRegion(), flags);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

/// The console output as usual, and the real time per iteration of every
/// benchmark kept for the table.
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

    /// Microseconds per run, or a negative value when the benchmark did not run.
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

/// One line of the table: its label and the two benchmarks it compares.
struct Row
{
    const char *label;
    std::string first;
    std::string second;
};

/// The columns of the table and how its figures are written.
struct Table
{
    const char *title;
    const char *labelHeader;
    const char *firstHeader;
    const char *secondHeader;
    const char *ratioHeader;
    int labelWidth;
    int valueWidth;
    const char *ratioFormat; ///< printf format of first / second, such as "%.2f"
};

/// Prints the time per run of each row's two benchmarks and their ratio; "-"
/// stands for a benchmark that did not run.
inline void PrintTable(const TableReporter &reporter, const Table &table, const std::vector<Row> &rows)
{
    std::printf("\n%s\n", table.title);
    std::printf("%-*s %*s %*s %14s\n", table.labelWidth, table.labelHeader, table.valueWidth, table.firstHeader,
                table.valueWidth, table.secondHeader, table.ratioHeader);
    for (const Row &row : rows) {
        const double first = reporter.MicrosecondsPerRun(row.first);
        const double second = reporter.MicrosecondsPerRun(row.second);
        char firstText[32] = "-";
        char secondText[32] = "-";
        char ratioText[32] = "-";
        if (first >= 0)
            std::snprintf(firstText, sizeof firstText, "%.2f us", first);
        if (second >= 0)
            std::snprintf(secondText, sizeof secondText, "%.2f us", second);
        if (first >= 0 && second > 0)
            std::snprintf(ratioText, sizeof ratioText, table.ratioFormat, first / second);
        std::printf("%-*s %*s %*s %14s\n", table.labelWidth, row.label, table.valueWidth, firstText, table.valueWidth,
                    secondText, ratioText);
    }
    std::fflush(stdout);
}

/// The main routine of a benchmark program: runs the benchmarks that
/// `registerBenchmarks` registers, headless unless a platform is asked for,
/// then calls `printTable` with their results.
template<class Register, class Print>
int Main(int argc, char **argv, Register registerBenchmarks, Print printTable)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QApplication app(argc, argv);
    registerBenchmarks();

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTable(reporter);
    return 0;
}

} // namespace Bench
