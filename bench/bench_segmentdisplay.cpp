// One paint of the segment display against one paint of Qt's QLCDNumber of
// the same size showing the same digits. Both are rendered with
// QWidget::render into a pre-allocated image of the widget's size, so both
// pay the same overhead. After the run a table gives the time per paint of
// each and their ratio.
//
// Wall times of a paint vary with the machine's load. For an exact count of
// the instructions of ten paints of one row (after one that warms up), run
// under callgrind with --paint=SIZE and collect inside measuredPaints:
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredPaints*'
//            bench_segmentdisplay --paint=124x48

#include "bench/BenchTable.h"
#include "controls/SegmentDisplay.h"

#include <QImage>
#include <QLCDNumber>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kOurs = "TSegmentDisplay";
const char *const kQt = "QLCDNumber";

// The default display: 124 x 48, four digits with point.
const Bench::Size kSmall{"124x48", 124, 48};
// A wide clock: date, time and milliseconds in one row.
const Bench::Size kLarge{"1200x200", 1200, 200};

void setUpSmall(TSegmentDisplay &display)
{
    display.SetText(" 12.3");
}

void setUpLarge(TSegmentDisplay &display)
{
    display.resize(kLarge.width, kLarge.height);
    display.SetModules("88888888888 88:88:88.888");
    display.SetText("2018-04-10 18:31:27.123");
    display.Design()->SetInnerGlow(true);
}

void paintOursSmall(benchmark::State &state)
{
    TSegmentDisplay display;
    setUpSmall(display);
    Bench::RenderLoop(state, display);
}

void paintOursLarge(benchmark::State &state)
{
    TSegmentDisplay display;
    setUpLarge(display);
    Bench::RenderLoop(state, display);
}

void paintQtSmall(benchmark::State &state)
{
    // "12.3" in four cells: QLCDNumber gives the point a cell of its own.
    QLCDNumber lcd(4);
    lcd.resize(kSmall.width, kSmall.height);
    lcd.display(QStringLiteral("12.3"));
    Bench::RenderLoop(state, lcd);
}

void paintQtLarge(benchmark::State &state)
{
    // QLCDNumber shows every character of the string, '-', ' ', ':' and '.'
    // included, in a cell of its own, so 23 cells hold it unchanged. Our
    // display needs 22 modules for it, its point sharing a digit.
    QLCDNumber lcd(23);
    lcd.resize(kLarge.width, kLarge.height);
    lcd.display(QStringLiteral("2018-04-10 18:31:27.123"));
    Bench::RenderLoop(state, lcd);
}

void printTable(const Bench::TableReporter &reporter)
{
    const Bench::Table table{"Time per paint (real time, render into a widget-sized image)",
                             "size",
                             "TSegmentDisplay",
                             "QLCDNumber",
                             "ours/QLCD",
                             10,
                             18,
                             "%.2f"};
    std::vector<Bench::Row> rows;
    for (const Bench::Size *size : {&kSmall, &kLarge})
        rows.push_back({size->label, Bench::Name(kOurs, *size), Bench::Name(kQt, *size)});
    Bench::PrintTable(reporter, table, rows);
}

// Ten paints, as the benchmark loop makes them; callgrind counts inside.
[[gnu::noinline]] void measuredPaints(QWidget &widget, QImage &image)
{
    for (int i = 0; i < 10; ++i)
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// --paint=SIZE: one paint of our display of that row to warm up, then ten.
int paintOnly(int argc, char **argv)
{
    const char *label = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--paint=", 8) == 0)
            label = argv[i] + 8;
    }
    if (!label)
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TSegmentDisplay display;
    if (std::strcmp(label, kSmall.label) == 0) {
        setUpSmall(display);
    } else if (std::strcmp(label, kLarge.label) == 0) {
        setUpLarge(display);
    } else {
        std::fprintf(stderr, "no row \"%s\"\n", label);
        return 1;
    }
    QImage image(display.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    display.render(&image);
    measuredPaints(display, image);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (const int result = paintOnly(argc, argv); result >= 0)
        return result;
    return Bench::Main(
        argc, argv,
        [] {
            benchmark::RegisterBenchmark(Bench::Name(kOurs, kSmall).c_str(), paintOursSmall);
            benchmark::RegisterBenchmark(Bench::Name(kQt, kSmall).c_str(), paintQtSmall);
            benchmark::RegisterBenchmark(Bench::Name(kOurs, kLarge).c_str(), paintOursLarge);
            benchmark::RegisterBenchmark(Bench::Name(kQt, kLarge).c_str(), paintQtLarge);
        },
        printTable);
}
