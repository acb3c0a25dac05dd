// The sizes a layout gives an LED meter: bars and segments with their gaps.

#include "controls/LedMeter.h"

#include <QtGlobal>
#include <algorithm>

namespace {

// Bar thickness and segments per bar of the size hint: a new meter's size.
constexpr qint64 kHintBarWidth = 20;
constexpr qint64 kHintSegments = 10;
// The least that still shows a bar: thin bars of a few segments.
constexpr qint64 kMinimumBarWidth = 4;
constexpr qint64 kMinimumSegments = 2;

int sizeValue(qint64 v)
{
    return int(std::clamp<qint64>(v, 1, QWIDGETSIZE_MAX));
}

// The size in which `meter` lays out bars `barWidth` thick with `segments`
// segments each (one more in bi-directional style, which has a centre
// segment), as TLedMeterGeometry divides it.
QSize meterSize(const TLedMeter &meter, qint64 barWidth, qint64 segments)
{
    if (meter.Style() == TLedMeter::lsBiDirectional)
        ++segments;
    const qint64 n = meter.BarCount();
    const qint64 gap = meter.GapSize();
    const qint64 across = n * barWidth + (n - 1) * gap;
    const qint64 segment = meter.SegmentSize() > 0 ? meter.SegmentSize() : barWidth;
    const qint64 pitch = segment + gap;
    // Each segment takes its pitch. Overlapping segments (a negative gap)
    // reach beyond their pitches by the overlap: twice the overlap more, half
    // of it on either side, keeps them inside (and as many of them, while the
    // overlap is less than a pitch). With no pitch the bar has one segment.
    const qint64 along = pitch > 0 ? segments * pitch + 2 * std::max<qint64>(-gap, 0) : segment;
    const QSize size(sizeValue(across), sizeValue(along));
    return meter.Orientation() == TLedMeter::loVertical ? size : size.transposed();
}

} // namespace

QSize TLedMeter::sizeHint() const
{
    return meterSize(*this, kHintBarWidth, kHintSegments);
}

QSize TLedMeter::minimumSizeHint() const
{
    return meterSize(*this, kMinimumBarWidth, kMinimumSegments);
}
