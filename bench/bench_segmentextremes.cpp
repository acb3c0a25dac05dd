// One paint of a segment display with an extreme design against one paint of
// the default design at the same size, both rendered in the same run. After
// the run a table gives the time per paint of each and their ratio: a design,
// however extreme, should cost about what the default one costs, and a paint
// through a small region about what a display of that region's size costs.
//
// Some extreme designs used to take seconds per paint. To measure such a case
// once, run with a short minimum time (each benchmark still runs at least
// once), or paint one case once, outside Google Benchmark, for callgrind:
//
//   bench_segmentextremes --benchmark_min_time=0.01
//   valgrind --tool=callgrind bench_segmentextremes --paint="SegmentRatio 8000"
//   valgrind --tool=callgrind bench_segmentextremes --paint="SegmentRatio 8000" --default

#include "bench/BenchTable.h"
#include "controls/SegmentDisplay.h"
#include "controls/segmentdisplay/DoubleDotModuleType.h"

#include <QImage>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// One extreme design and the paint it is compared with.
struct Case
{
    const char *label;
    QSize size;
    QString modules;
    QByteArray text;
    bool glow;
    // The region painted, in the display; empty: the whole display.
    QRect region;
    TSegmentDisplay::TAlignment alignment;
    // Makes the design extreme; the peer paints without it.
    std::function<void(TSegmentDisplay &)> extreme;
    // The size of the peer display; empty: the size of the display.
    QSize peerSize;
};

const QString kProgram = QStringLiteral("8.8.8.8.");
constexpr TSegmentDisplay::TAlignment kRight = TSegmentDisplay::taRightJustify;
constexpr TSegmentDisplay::TAlignment kCenter = TSegmentDisplay::taCenter;

std::vector<Case> cases()
{
    auto design = [](void (TDesign::*set)(float), float v) {
        return [set, v](TSegmentDisplay &d) { (d.Design()->*set)(v); };
    };
    const QSize preview(600, 400);
    const QString four = QStringLiteral("8888");
    return {
        // The segment display program's preview: "8.8.8.8." showing " 12.3".
        {"EdgeRatio 4095", preview, kProgram, " 12.3", false, {}, kRight, design(&TDesign::SetEdgeRatio, 4095.0f), {}},
        {"SlitRatio 65536",
         {124, 48},
         kProgram,
         " 12.3",
         false,
         {},
         kRight,
         design(&TDesign::SetSlitRatio, 65536.0f),
         {}},
        {"SegmentRatio 8000",
         {210, 500},
         QStringLiteral("8"),
         "8",
         false,
         {},
         kRight,
         design(&TDesign::SetSegmentRatio, 8000.0f),
         {}},
        {"SegmentRatio 20 glow", preview, four, "8888", true, {}, kRight, design(&TDesign::SetSegmentRatio, 20.0f), {}},
        {"SegmentRatio 1e30 glow",
         preview,
         four,
         "8888",
         true,
         {},
         kRight,
         design(&TDesign::SetSegmentRatio, 1e30f),
         {}},
        {"EdgeRatio 1e30 80th glow",
         preview,
         four,
         "8888",
         true,
         {},
         kRight,
         [](TSegmentDisplay &d) {
             d.Design()->SetStyle(TDesign::ss80th);
             d.Design()->SetEdgeRatio(1e30f);
         },
         {}},
        {"SlitRatio 1e30 glow", preview, four, "8888", true, {}, kRight, design(&TDesign::SetSlitRatio, 1e30f), {}},
        {"TiltRatio 1e30 glow", preview, four, "8888", true, {}, kRight, design(&TDesign::SetTiltRatio, 1e30f), {}},
        {"TiltRatio 100 glow", preview, four, "8888", true, {}, kRight, design(&TDesign::SetTiltRatio, 100.0f), {}},
        {"ModuleRatio 1e-30 glow",
         preview,
         four,
         "8888",
         true,
         {},
         kRight,
         design(&TDesign::SetModuleRatio, 1e-30f),
         {}},
        {"SegmentRatio 1e30 points",
         preview,
         kProgram,
         "8.8.8.8.",
         false,
         {},
         kRight,
         design(&TDesign::SetSegmentRatio, 1e30f),
         {}},
        {"1x100000 through 1x256",
         {1, 100000},
         QStringLiteral("8"),
         "8",
         true,
         QRect(0, 50000, 1, 256),
         kCenter,
         [](TSegmentDisplay &) {},
         {1, 256}},
        {"100000 colons, gap -inf",
         {124, 48},
         QString(100000, u':'),
         QByteArray(100000, ':'),
         false,
         {},
         kRight,
         [](TSegmentDisplay &d) { d.SetGapRatio(-kInf); },
         {}},
        {"100000 colons stacked",
         {124, 48},
         QString(100000, u':'),
         QByteArray(100000, ':'),
         false,
         {},
         kRight,
         [](TSegmentDisplay &d) {
             // A gap of minus the colon's width puts every colon on the same pixels.
             const int height = d.height() - 2 * d.Padding();
             const int width = TDoubleDotModuleType(d.Design()).CalcWidth(height);
             d.SetGapRatio(-float(width) / float(height));
         },
         {}},
    };
}

std::string name(const Case &c, bool extreme)
{
    return std::string(extreme ? "extreme/" : "default/") + c.label;
}

// A display of the case's size, modules, text and glow; the extreme design
// when asked for.
void setUp(TSegmentDisplay &display, const Case &c, bool extreme)
{
    display.resize(extreme || c.peerSize.isEmpty() ? c.size : c.peerSize);
    display.SetModules(c.modules);
    display.SetText(c.text);
    display.Design()->SetInnerGlow(c.glow);
    display.SetAlignment(c.alignment);
    if (extreme)
        c.extreme(display);
}

// One paint: into an image the size of the painted region, as the region's
// part of a window would get it.
struct Painter
{
    Painter(TSegmentDisplay &display, QRect region)
        : display(display), region(region.isEmpty() ? display.rect() : region),
          image(this->region.size(), QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::black);
    }

    void paint()
    {
        display.render(&image, QPoint(), QRegion(region), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }

    TSegmentDisplay &display;
    QRect region;
    QImage image;
};

void paintCase(benchmark::State &state, const Case &c, bool extreme)
{
    TSegmentDisplay display;
    setUp(display, c, extreme);
    Painter painter(display, extreme ? c.region : QRect());
    for (auto _ : state) {
        painter.paint();
        benchmark::DoNotOptimize(painter.image.constBits());
        benchmark::ClobberMemory();
    }
}

void printTable(const Bench::TableReporter &reporter)
{
    const Bench::Table table{"Time per paint: extreme design against the default one at the same size",
                             "design",
                             "extreme",
                             "default",
                             "extreme/default",
                             26,
                             18,
                             "%.2f"};
    std::vector<Bench::Row> rows;
    for (const Case &c : cases())
        rows.push_back({c.label, name(c, true), name(c, false)});
    Bench::PrintTable(reporter, table, rows);
}

// --paint=LABEL [--default]: one paint of that case, for callgrind.
int paintOnce(int argc, char **argv)
{
    const char *label = nullptr;
    bool extreme = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--paint=", 8) == 0)
            label = argv[i] + 8;
        else if (std::strcmp(argv[i], "--default") == 0)
            extreme = false;
    }
    if (!label)
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const Case &c : cases()) {
        if (std::strcmp(c.label, label) != 0)
            continue;
        TSegmentDisplay display;
        setUp(display, c, extreme);
        Painter(display, extreme ? c.region : QRect()).paint();
        return 0;
    }
    std::fprintf(stderr, "no case \"%s\"\n", label);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (const int result = paintOnce(argc, argv); result >= 0)
        return result;
    return Bench::Main(
        argc, argv,
        [] {
            for (const Case &c : cases()) {
                for (bool extreme : {true, false}) {
                    benchmark::RegisterBenchmark(name(c, extreme).c_str(),
                                                 [c, extreme](benchmark::State &s) { paintCase(s, c, extreme); });
                }
            }
        },
        printTable);
}
