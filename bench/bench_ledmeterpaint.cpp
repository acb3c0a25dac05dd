// Paints of the LED meter in the situations a program meets, each beside the
// floors of the same area in the same run: a blending copy of an
// ARGB32-premultiplied image of the area (QPainter::drawImage), a plain fill
// of it (QPainter::fillRect) and an empty paintEvent.
//
//   large/full     800 x 600, 64 bars of 100 segments, every level changed
//                  and the whole meter painted
//   large/same     the same meter painted again, nothing changed
//   large/onebar   the same meter, one bar's level moved by a tenth of the
//                  scale: only what the meter asks to repaint is painted
//   many/full      1536 x 600, 512 bars of 200 segments, whole paint
//
// Every case runs on two routes: rendered into an image (QWidget::render, at
// ratio 1 and 2) and repainted as a shown window on the offscreen platform.
// On the render route a partial repaint renders the region that the meter's
// geometry gives for the changed span; on the window route the meter's own
// update requests are served.
//
// Wall times per paint come from Google Benchmark. For exact instruction
// counts run one case outside it, under callgrind
// (bench/ledmeter_instructions.sh does that for every case and prints the
// ratios):
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredPaints*'
//            bench_ledmeterpaint --case=large/full@render --count=20
//
// (one command line).

#include "bench/BenchTable.h"
#include "bench/PaintCases.h"
#include "controls/LedMeter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A widget under test, what changes before each of its paints and, for a
// partial repaint on the render route, the region to render.
struct Subject
{
    std::unique_ptr<QWidget> widget;
    std::function<void(int)> step = [](int) {};
    std::function<QRegion()> region; ///< null: the whole widget
};

struct Case
{
    std::string name;
    std::function<Subject()> make;
};

const QSize kLarge(800, 600);
const QSize kMany(1536, 600);

// Paints nothing at all: the floor of a paint cycle.
class EmptyPaint : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override {}
};

// Blends an ARGB32-premultiplied image of its area onto the device: what a
// paint that only composites a ready picture costs.
class BlendingCopy : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QPaintDevice *device = painter.paintEngine()->paintDevice();
        const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
        if (m_image.devicePixelRatio() != dpr || m_image.deviceIndependentSize() != QSizeF(size())) {
            m_image = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(dpr);
            m_image.fill(QColor(0x19, 0x30, 0x1E));
        }
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

// Blends a picture of the large meter: what compositing the meter costs at
// least.
class MeterPictureCopy : public QWidget
{
public:
    explicit MeterPictureCopy(TLedMeter *meter) : m_meter(meter) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QPaintDevice *device = painter.paintEngine()->paintDevice();
        const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
        if (m_image.devicePixelRatio() != dpr || m_image.deviceIndependentSize() != QSizeF(size())) {
            m_image = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(dpr);
            m_image.fill(Qt::transparent);
            m_meter->resize(size());
            m_meter->render(&m_image, QPoint(), QRegion(), QWidget::RenderFlags());
        }
        painter.drawImage(0, 0, m_image);
    }

private:
    std::unique_ptr<TLedMeter> m_meter;
    QImage m_image;
};

// Fills its area with one colour.
class PlainFill : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x19, 0x30, 0x1E));
    }
};

// The level of bar `i` of `bars` at step `phase`: a sine over the bars, half
// of the segments lit on average.
float sineLevel(int i, int bars, int phase)
{
    return float(0.5 + 0.5 * std::sin((i + phase) * 6.283185307179586 / bars));
}

std::unique_ptr<TLedMeter> makeMeter(const QSize &size, int bars, int gap, int segmentSize)
{
    auto meter = std::make_unique<TLedMeter>();
    meter->resize(size);
    meter->SetBarCount(bars);
    meter->SetGapSize(gap);
    meter->SetSegmentSize(segmentSize);
    meter->LoadColorScheme(2);
    for (int i = 0; i < bars; ++i)
        meter->SetLevels(i, sineLevel(i, bars, 0));
    return meter;
}

// Every level changes before each paint.
Subject fullMeter(const QSize &size, int bars, int gap, int segmentSize)
{
    Subject s;
    auto meter = makeMeter(size, bars, gap, segmentSize);
    TLedMeter *m = meter.get();
    s.step = [m, bars](int i) {
        for (int b = 0; b < bars; ++b)
            m->SetLevels(b, sineLevel(b, bars, i % 2));
    };
    s.widget = std::move(meter);
    return s;
}

// Nothing changes between paints.
Subject sameMeter()
{
    Subject s;
    s.widget = makeMeter(kLarge, 64, 2, 4);
    return s;
}

// One bar moves between two levels a tenth of the scale apart.
Subject oneBar()
{
    Subject s;
    auto meter = makeMeter(kLarge, 64, 2, 4);
    TLedMeter *m = meter.get();
    constexpr int kBar = 17;
    s.step = [m](int i) { m->SetLevels(kBar, i % 2 ? 0.6f : 0.5f); };
    // The segments between the two levels, as the geometry places them.
    s.region = [m] {
        const TLedMeterGeometry g(m->size(), *m);
        int low = -1, high = -1;
        for (int k = 0; k < g.SegmentCount(); ++k) {
            if (g.IsLit(k, 0.6f) != g.IsLit(k, 0.5f)) {
                low = low < 0 ? k : low;
                high = k;
            }
        }
        if (low < 0)
            return QRegion();
        return QRegion(g.SegmentClientRect(kBar, low) | g.SegmentClientRect(kBar, high));
    };
    s.widget = std::move(meter);
    return s;
}

template<class W>
Subject plain(const QSize &size)
{
    Subject s;
    s.widget = std::make_unique<W>();
    s.widget->resize(size);
    return s;
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        {"large/full", [] { return fullMeter(kLarge, 64, 2, 4); }},
        {"large/same", [] { return sameMeter(); }},
        {"large/onebar", [] { return oneBar(); }},
        {"large/copy", [] { return plain<BlendingCopy>(kLarge); }},
        {"large/picture",
         [] {
             Subject s;
             s.widget = std::make_unique<MeterPictureCopy>(makeMeter(kLarge, 64, 2, 4).release());
             s.widget->resize(kLarge);
             return s;
         }},
        {"large/fill", [] { return plain<PlainFill>(kLarge); }},
        {"large/empty", [] { return plain<EmptyPaint>(kLarge); }},
        {"many/full", [] { return fullMeter(kMany, 512, 1, 2); }},
        {"many/copy", [] { return plain<BlendingCopy>(kMany); }},
        {"many/fill", [] { return plain<PlainFill>(kMany); }},
        {"many/empty", [] { return plain<EmptyPaint>(kMany); }},
    };
    return all;
}

using Bench::kRoutes;
using Bench::Route;

// Paints a subject by one route, one paint per call.
class Painter
{
public:
    Painter(Subject subject, const Route &route) : m_subject(std::move(subject)), m_ratio(route.ratio)
    {
        QWidget *w = m_subject.widget.get();
        if (m_ratio > 0) {
            m_image = QImage(w->size() * m_ratio, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(m_ratio);
            m_image.fill(Qt::black);
        } else {
            w->setWindowFlag(Qt::FramelessWindowHint);
            w->show();
            QCoreApplication::processEvents();
        }
        // Warm up: polish, deliver the pending resize, build what is built
        // once.
        for (int i = 0; i < 3; ++i)
            Paint();
    }

    void Paint()
    {
        QWidget *w = m_subject.widget.get();
        m_subject.step(m_step++);
        if (m_ratio > 0) {
            const QRegion region = m_subject.region ? m_subject.region() : QRegion();
            w->render(&m_image, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
        } else if (m_subject.region) {
            // What the change asked to repaint, and no more.
            QCoreApplication::sendPostedEvents(w, QEvent::UpdateRequest);
        } else {
            w->repaint();
        }
    }

private:
    Subject m_subject;
    qreal m_ratio;
    QImage m_image;
    int m_step = 0;
};

void printTable(const Bench::TableReporter &reporter)
{
    static std::vector<std::string> labels; // kept alive for the rows
    for (const Route &route : kRoutes) {
        const std::string suffix = std::string("@") + route.name;
        for (const char *peer : {"copy", "picture", "fill", "empty"}) {
            const std::string title = std::string("Time per paint, ") + route.name + ", against " + peer;
            const Bench::Table table{title.c_str(), "case", "meter", peer, "meter/peer", 16, 14, "%.3f"};
            std::vector<Bench::Row> rows;
            labels.clear();
            labels.reserve(cases().size());
            for (const Case &c : cases()) {
                const std::string what = c.name.substr(c.name.find('/') + 1);
                if (what == "copy" || what == "picture" || what == "fill" || what == "empty")
                    continue;
                const std::string group = c.name.substr(0, c.name.find('/'));
                labels.push_back(c.name);
                rows.push_back({labels.back().c_str(), c.name + suffix, group + "/" + peer + suffix});
            }
            Bench::PrintTable(reporter, table, rows);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (const int result = Bench::PaintOnly<Painter>(argc, argv, cases(), 20); result >= 0)
        return result;
    return Bench::Main(
        argc, argv,
        [] {
            for (const Case &c : cases()) {
                for (const Route &route : kRoutes) {
                    benchmark::RegisterBenchmark((c.name + "@" + route.name).c_str(),
                                                 [&c, &route](benchmark::State &state) {
                                                     Painter painter(c.make(), route);
                                                     for (auto _ : state)
                                                         painter.Paint();
                                                 });
                }
            }
        },
        printTable);
}
