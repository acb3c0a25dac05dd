// One paint of the signal strength control beside one paint of a plain widget
// of the same size that fills its whole area with one QPainter::fillRect: the
// floor that no paint through QWidget::render can beat. Two controls: a new
// one (32 x 32, four bars, two lit), and 64 bars at 800 x 100. Both widgets
// are rendered into a pre-allocated image of their size, without a
// background, as their parent's paint would draw them. After the run a table
// gives the time per paint of each and their ratio.
//
// Wall times of paints this small are noisy; for instruction counts, paint
// one widget a number of times outside Google Benchmark under callgrind
// (bench/paint_instructions.sh does it for both):
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*renderMany*'
//            bench_signalstrength --paint=TSignalStrength/32x32 --count=1000
//
// (one command line).

#include "bench/BenchTable.h"
#include "controls/SignalStrength.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char *const kControl = "TSignalStrength";
const char *const kFloor = "fillRect";

const Bench::Size kDefault{"32x32", 32, 32};
const Bench::Size kWide{"800x100", 800, 100};

// A widget that paints nothing but one rectangle over its whole area.
class PlainRectangle : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0xA4, 0xFF, 0xFF)); }
};

std::unique_ptr<QWidget> makeWidget(const char *what, const Bench::Size &size)
{
    if (std::strcmp(what, kFloor) == 0) {
        auto floor = std::make_unique<PlainRectangle>();
        floor->resize(size.width, size.height);
        return floor;
    }
    auto control = std::make_unique<TSignalStrength>();
    control->resize(size.width, size.height);
    if (size.width == kWide.width)
        control->SetBarCount(64);
    control->SetLevel(0.5f);
    return control;
}

void paint(benchmark::State &state, const char *what, const Bench::Size &size)
{
    const std::unique_ptr<QWidget> widget = makeWidget(what, size);
    Bench::RenderLoop(state, *widget, QWidget::RenderFlags());
}

// Count renders of the widget into an image of its size; the first render,
// outside, polishes it and delivers its pending resize.
[[gnu::noinline]] void renderMany(QWidget &widget, QImage &image, long count)
{
    for (long i = 0; i < count; ++i)
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
}

// --paint=NAME --count=N: N paints of one benchmark's widget, for callgrind.
int paintOnly(int argc, char **argv)
{
    const char *name = nullptr;
    long count = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--paint=", 8) == 0)
            name = argv[i] + 8;
        else if (std::strncmp(argv[i], "--count=", 8) == 0)
            count = std::strtol(argv[i] + 8, nullptr, 10);
    }
    if (!name)
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const char *what : {kControl, kFloor}) {
        for (const Bench::Size *size : {&kDefault, &kWide}) {
            if (Bench::Name(what, *size) != name)
                continue;
            const std::unique_ptr<QWidget> widget = makeWidget(what, *size);
            QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            renderMany(*widget, image, count);
            std::printf("paints: %ld\n", count);
            return 0;
        }
    }
    std::fprintf(stderr, "no benchmark named %s\n", name);
    return 1;
}

void printTable(const Bench::TableReporter &reporter)
{
    const Bench::Table table{"Time per paint (real time) beside one fillRect of the same area",
                             "control",
                             "TSignalStrength",
                             "fillRect",
                             "paint/fill",
                             22,
                             16,
                             "%.2f"};
    Bench::PrintTable(reporter, table,
                      {{"new control 32x32", Bench::Name(kControl, kDefault), Bench::Name(kFloor, kDefault)},
                       {"64 bars at 800x100", Bench::Name(kControl, kWide), Bench::Name(kFloor, kWide)}});
}

} // namespace

int main(int argc, char **argv)
{
    if (const int result = paintOnly(argc, argv); result >= 0)
        return result;
    return Bench::Main(
        argc, argv,
        [] {
            for (const Bench::Size *size : {&kDefault, &kWide}) {
                for (const char *what : {kControl, kFloor}) {
                    benchmark::RegisterBenchmark(Bench::Name(what, *size).c_str(),
                                                 [what, size](benchmark::State &s) { paint(s, what, *size); });
                }
            }
        },
        printTable);
}
