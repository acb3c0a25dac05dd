// Paints of the segment display in the situations a program meets: a repaint
// of the same text, one digit changed, the first paint after a design change,
// at 124 x 48 and at 1200 x 200 (flat and with inner glow). Each stands beside
// its peers of the same size in the same run: QLCDNumber Flat and Filled, a
// copy of an image of the area, and the floor of an empty paintEvent.
//
// Every case runs on two routes: rendered into an image (QWidget::render, at
// ratio 1 and 2) and repainted as a shown window on the offscreen platform.
//
// Wall times per paint come from Google Benchmark. For exact instruction
// counts run one case outside it, under callgrind (bench/segment_instructions.sh
// does that for every case and prints the ratios):
//
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredPaints*'
//            bench_segmentpaint --case=small/same@render --count=100
//
// (one command line).

#include "bench/BenchTable.h"
#include "bench/PaintCases.h"
#include "controls/SegmentDisplay.h"

#include <QLCDNumber>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A widget under test and what changes before each of its paints.
struct Subject
{
    std::unique_ptr<QWidget> widget;
    std::function<void(int)> step = [](int) {};
};

struct Case
{
    std::string name;
    std::function<Subject()> make;
};

const QSize kSmall(124, 48);
const QSize kLarge(1200, 200);

// Paints nothing at all: the floor of a paint cycle.
class EmptyPaint : public QWidget
{
public:
    EmptyPaint() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override {}
};

// Copies an opaque image of its area: what a paint that only copies costs.
class AreaCopy : public QWidget
{
public:
    AreaCopy() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QPaintDevice *device = painter.paintEngine()->paintDevice();
        const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
        if (m_image.devicePixelRatio() != dpr || m_image.deviceIndependentSize() != QSizeF(size())) {
            m_image = QImage(size() * dpr, QImage::Format_RGB32);
            m_image.setDevicePixelRatio(dpr);
            m_image.fill(QColor(0x20, 0x10, 0x00));
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

std::unique_ptr<TSegmentDisplay> makeDisplay(const QSize &size, const char *modules, const char *text, bool glow)
{
    auto display = std::make_unique<TSegmentDisplay>();
    display->resize(size);
    display->SetModules(QString::fromLatin1(modules));
    display->SetText(text);
    display->Design()->SetInnerGlow(glow);
    return display;
}

Subject smallDisplay(int change)
{
    Subject s;
    auto display = makeDisplay(kSmall, "8.8.8.8.", " 12.3", false);
    TSegmentDisplay *d = display.get();
    if (change == 1)
        s.step = [d](int i) { d->SetText(i % 2 ? " 12.4" : " 12.3"); };
    else if (change == 2)
        s.step = [d](int i) { d->Design()->SetBrightColor(TGraphicsColor(0x0000FF - (i % 0x80) * 0x100)); };
    s.widget = std::move(display);
    return s;
}

Subject largeDisplay(int change, bool glow)
{
    Subject s;
    auto display = makeDisplay(kLarge, "888:88:88.8", "123:45:67.8", glow);
    TSegmentDisplay *d = display.get();
    if (change == 1)
        s.step = [d](int i) { d->SetText(i % 2 ? "123:45:67.9" : "123:45:67.8"); };
    else if (change == 2)
        s.step = [d](int i) { d->Design()->SetBrightColor(TGraphicsColor(0x0000FF - (i % 0x80) * 0x100)); };
    s.widget = std::move(display);
    return s;
}

Subject lcd(const QSize &size, const char *text, QLCDNumber::SegmentStyle style)
{
    auto number = std::make_unique<QLCDNumber>(int(std::strlen(text)));
    number->setSegmentStyle(style);
    number->resize(size);
    number->display(QString::fromLatin1(text));
    return {std::move(number)};
}

template<class W>
Subject plain(const QSize &size)
{
    auto widget = std::make_unique<W>();
    widget->resize(size);
    return {std::move(widget)};
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        {"small/same", [] { return smallDisplay(0); }},
        {"small/digit", [] { return smallDisplay(1); }},
        {"small/design", [] { return smallDisplay(2); }},
        {"small/QLCDNumber-Flat", [] { return lcd(kSmall, "12.3", QLCDNumber::Flat); }},
        {"small/QLCDNumber-Filled", [] { return lcd(kSmall, "12.3", QLCDNumber::Filled); }},
        {"small/copy", [] { return plain<AreaCopy>(kSmall); }},
        {"small/empty", [] { return plain<EmptyPaint>(kSmall); }},
        {"large/same", [] { return largeDisplay(0, false); }},
        {"large/digit", [] { return largeDisplay(1, false); }},
        {"large/design", [] { return largeDisplay(2, false); }},
        {"large/glow-same", [] { return largeDisplay(0, true); }},
        {"large/glow-digit", [] { return largeDisplay(1, true); }},
        {"large/glow-design", [] { return largeDisplay(2, true); }},
        {"large/QLCDNumber-Flat", [] { return lcd(kLarge, "123:45:67.8", QLCDNumber::Flat); }},
        {"large/QLCDNumber-Filled", [] { return lcd(kLarge, "123:45:67.8", QLCDNumber::Filled); }},
        {"large/copy", [] { return plain<AreaCopy>(kLarge); }},
        {"large/empty", [] { return plain<EmptyPaint>(kLarge); }},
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
            m_image = QImage(w->size() * m_ratio, QImage::Format_RGB32);
            m_image.setDevicePixelRatio(m_ratio);
            m_image.fill(Qt::black);
        } else {
            w->setWindowFlag(Qt::FramelessWindowHint);
            w->show();
            QCoreApplication::processEvents();
        }
        // Warm up: polish, deliver the pending resize, fill what is filled once.
        for (int i = 0; i < 3; ++i)
            Paint();
    }

    void Paint()
    {
        m_subject.step(m_step++);
        if (m_ratio > 0)
            m_subject.widget->render(&m_image, QPoint(), QRegion(), QWidget::DrawChildren);
        else
            m_subject.widget->repaint();
    }

private:
    Subject m_subject;
    qreal m_ratio;
    QImage m_image;
    int m_step = 0;
};

void printTable(const Bench::TableReporter &reporter)
{
    for (const Route &route : kRoutes) {
        const std::string suffix = std::string("@") + route.name;
        for (const char *peer : {"QLCDNumber-Flat", "QLCDNumber-Filled", "copy"}) {
            const std::string title = std::string("Time per paint, ") + route.name + ", against " + peer;
            const Bench::Table table{title.c_str(), "case", "ours", peer, "ours/peer", 20, 14, "%.3f"};
            std::vector<Bench::Row> rows;
            static std::vector<std::string> labels; // kept alive for the rows
            labels.clear();
            labels.reserve(cases().size());
            for (const Case &c : cases()) {
                if (c.name.find("QLCD") != std::string::npos || c.name.find("copy") != std::string::npos)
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
    if (const int result = Bench::PaintOnly<Painter>(argc, argv, cases(), 100); result >= 0)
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
