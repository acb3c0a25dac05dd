/*
 * Shows several segment displays, each in a labelled grid row with its own modules, style and
 * colours, and animates three from a 100 ms timer: a clock of the current time, a stopwatch
 * counted from frames, and a spinner whose lit segments come from an OnDrawSegments handler.
 */
#include "segment_display_configurator/DemoWindow.h"

#include "controls/SegmentDisplay.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

namespace {

// Appends a row at rowCount, below those filled so far; addWidget reparents label and display to
// the window that owns the grid.
TSegmentDisplay *addDisplay(QGridLayout *grid, const QString &caption, int minimumHeight)
{
    const int row = grid->rowCount();
    auto *label = new QLabel(caption);
    auto *display = new TSegmentDisplay;
    display->setMinimumHeight(minimumHeight);
    grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(display, row, 1);
    return display;
}

} // namespace

DemoWindow::DemoWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Segment display"));
    auto *grid = new QGridLayout(this);
    // Only the display column takes spare width.
    grid->setColumnStretch(1, 1);

    TSegmentDisplay *plain = addDisplay(grid, QStringLiteral("Default"), 48);
    plain->SetText(" 12.3");

    m_clock = addDisplay(grid, QStringLiteral("Clock, glow"), 72);
    m_clock->SetModules(QStringLiteral("88:88:88"));
    m_clock->Design()->SetInnerGlow(true);
    m_clock->Design()->SetBrightColor(0x40FF40);
    m_clock->Design()->SetDarkColor(0x0A300A);

    m_stopwatch = addDisplay(grid, QStringLiteral("Block, LCD"), 60);
    m_stopwatch->SetModules(QStringLiteral("88:88.888"));
    m_stopwatch->Design()->SetStyle(ssBlock);
    m_stopwatch->Design()->SetBackgroundColor(0x90C8B8);
    m_stopwatch->Design()->SetBrightColor(0x202020);
    m_stopwatch->Design()->SetDarkColor(0x84B8A8);
    m_stopwatch->Design()->SetTiltRatio(0.0f);

    TSegmentDisplay *hex = addDisplay(grid, QStringLiteral("80th, hex"), 60);
    hex->SetModules(QStringLiteral("8888_8888"));
    hex->SetText("C0DE BEEF");
    hex->SetAlignment(taCenter);
    hex->SetGapRatio(0.08f);
    hex->Design()->SetStyle(ss80th);
    hex->Design()->SetEdgeRatio(0.3f);
    hex->Design()->SetBrightColor(0x00B0FF);
    hex->Design()->SetDarkColor(0x002030);

    m_spinner = addDisplay(grid, QStringLiteral("Own segments"), 48);
    m_spinner->SetModules(QStringLiteral("888888"));
    m_spinner->SetText("??????");
    m_spinner->SetAlignment(taLeftJustify);
    m_spinner->Design()->SetBrightColor(0x2090FF);
    m_spinner->Design()->SetDarkColor(0x081830);
    connect(m_spinner, &TSegmentDisplay::OnDrawSegments, this,
            [this](TSegmentDisplay *, int index, TSegments &segments) {
                // A segment runs round the outer ring, one position per digit.
                static constexpr TSegment ring[] = {SegA, SegB, SegC, SegD, SegE, SegF};
                // The lit segment moves one step round the ring each frame, and each digit is one
                // step ahead of the one before: at frame 7, digit 2 shows ring[9 % 6], SegD.
                segments.Include(ring[(m_frame + index) % 6]);
            });

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DemoWindow::tick);
    m_timer->start(100);
    // One tick at once, so the displays show text before the first timeout.
    tick();
    resize(560, 360);
}

void DemoWindow::tick()
{
    ++m_frame;
    const QTime now = QTime::currentTime();
    m_clock->SetText(now.toString(QStringLiteral("HH:mm:ss")));
    // Each tick counts as 100 ms, wrapping every hour: frame 1234 gives 123400 ms, shown as
    // 02:03.400.
    const int ms = (m_frame * 100) % 3600000;
    m_stopwatch->SetText(QStringLiteral("%1:%2.%3")
                             .arg(ms / 60000, 2, 10, QLatin1Char('0'))
                             .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                             .arg(ms % 1000, 3, 10, QLatin1Char('0')));
    // The spinner's text never changes, so only a repaint lets the handler draw with the new
    // m_frame.
    m_spinner->update();
}
