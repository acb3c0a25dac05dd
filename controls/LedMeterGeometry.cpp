#include "controls/LedMeterGeometry.h"

#include "controls/LedMeter.h"
#include "core/IntegerMath.h"

#include <algorithm>
#include <cmath>

using DisplayControls::FloorDiv;

TLedMeterGeometry::TLedMeterGeometry(const QSize &clientSize, const TLedMeter &meter)
    : m_clientSize(clientSize), m_vertical(meter.Orientation() == TLedMeter::loVertical),
      m_biDirectional(meter.Style() == TLedMeter::lsBiDirectional), m_barCount(meter.BarCount()), m_gap(meter.GapSize())
{
    // 64-bit throughout: no size, count or gap can overflow.
    const qint64 n = m_barCount;
    const qint64 g = m_gap;
    const qint64 width = clientSize.width();
    const qint64 height = clientSize.height();
    const qint64 across = m_vertical ? width : height;
    const qint64 along = m_vertical ? height : width;

    m_barWidth = (across - g * (n - 1)) / n;
    m_segmentSize = meter.SegmentSize() != 0 ? meter.SegmentSize() : m_barWidth;
    const qint64 segmentPitch = m_segmentSize + g;
    // No whole segment fits a pitch of 0 or less: one segment, as when the
    // bar is too short for two.
    qint64 count = segmentPitch > 0 ? (along + g) / segmentPitch : 1;
    count = std::clamp<qint64>(count, 1, TLedMeter::MaxSegmentCount);
    if (m_biDirectional && count % 2 == 0)
        --count;
    m_segmentCount = int(count);
    m_offset = (along - count * segmentPitch) / 2;

    // Vertical: bar 0 at the left, segment 0 at the bottom. Horizontal: bar
    // 0 at the bottom, segment 0 at the left.
    const qint64 barPitch = m_barWidth + g;
    if (m_vertical) {
        m_barOrigin = 0;
        m_barStep = barPitch;
        m_segmentOrigin = height - m_offset - m_segmentSize;
        m_segmentStep = -segmentPitch;
    } else {
        m_barOrigin = height - barPitch + g;
        m_barStep = -barPitch;
        m_segmentOrigin = m_offset;
        m_segmentStep = segmentPitch;
    }

    if (!m_biDirectional) {
        m_minLevel = meter.MinLevel();
        if (count >= 2)
            m_levelStep = meter.LevelRange() / float(count - 1);
    } else {
        m_center = int(count / 2);
        if (m_center >= 1)
            m_levelStep = meter.MaxLevel() / float(m_center);
    }
}

TLedMeterGeometry::TSegmentRect TLedMeterGeometry::SegmentRect(int bar, int segment) const
{
    const qint64 across = BarStart(bar);
    const qint64 along = SegmentStart(segment);
    if (m_vertical)
        return {across, along, across + m_barWidth, along + m_segmentSize};
    return {along, across, along + m_segmentSize, across + m_barWidth};
}

namespace {

// The indices i in [0, n) whose span [o + i * p, o + i * p + s) may meet the
// band [low, high). Spans that lie exactly on top of each other (p == 0) give
// only the last index.
TLedMeterGeometry::TIndexRange spansWithin(qint64 o, qint64 p, qint64 s, qint64 n, qint64 low, qint64 high)
{
    if (n <= 0 || high <= low || s <= 0)
        return {};
    if (p == 0) {
        if (o < high && o + s > low)
            return {int(n - 1), int(n)};
        return {};
    }
    qint64 first, last;
    if (p > 0) {
        first = FloorDiv(low - s - o, p);
        last = FloorDiv(high - o - 1, p) + 1;
    } else {
        first = FloorDiv(o - high, -p);
        last = FloorDiv(o + s - low - 1, -p) + 1;
    }
    first = std::clamp<qint64>(first, 0, n);
    last = std::clamp<qint64>(last, first, n);
    return {int(first), int(last)};
}

} // namespace

TLedMeterGeometry::TIndexRange TLedMeterGeometry::BarsWithin(qint64 low, qint64 high) const
{
    return spansWithin(m_barOrigin, m_barStep, m_barWidth, m_barCount, low, high);
}

TLedMeterGeometry::TIndexRange TLedMeterGeometry::SegmentsWithin(qint64 low, qint64 high) const
{
    return spansWithin(m_segmentOrigin, m_segmentStep, m_segmentSize, m_segmentCount, low, high);
}

bool TLedMeterGeometry::SegmentAt(const QPoint &point, int &bar, int &segment) const
{
    const qint64 across = m_vertical ? point.x() : point.y();
    const qint64 along = m_vertical ? point.y() : point.x();
    const qint64 barsExtent = BarsExtent();
    const qint64 segmentsExtent = SegmentsExtent();
    if (!(0 <= across && across < barsExtent && m_offset <= along && along < m_offset + segmentsExtent))
        return false;
    // An extent above 0 means a pitch above 0, so the divisions are safe.
    const qint64 b = across / BarPitch();
    if (m_vertical) {
        bar = int(b);
        segment = int((m_offset + segmentsExtent - along) / SegmentPitch());
    } else {
        bar = int(m_barCount - 1 - b);
        segment = int((along - m_offset) / SegmentPitch());
    }
    return true;
}

float TLedMeterGeometry::SegmentLevel(int segment) const
{
    if (m_biDirectional)
        return float(segment - m_center) * m_levelStep;
    return float(segment) * m_levelStep + m_minLevel;
}

bool TLedMeterGeometry::IsLit(int segment, float level) const
{
    return segment >= 0 && segment < m_segmentCount && Lights(segment, SegmentLevel(segment), level);
}

TLedMeterGeometry::TSegmentRect TLedMeterGeometry::SpanRect(int bar, int first, int last) const
{
    if (first >= last)
        return {};
    // Segments follow each other along the bar in one direction: the first
    // and the last bound the span.
    const TSegmentRect a = SegmentRect(bar, first);
    const TSegmentRect b = SegmentRect(bar, last - 1);
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

QRect TLedMeterGeometry::SpanClientRect(int bar, int first, int last) const
{
    if (bar < 0 || bar >= m_barCount || first < 0 || last > m_segmentCount || first >= last)
        return {};
    const TSegmentRect r = SpanRect(bar, first, last);
    const qint64 left = std::max<qint64>(r.Left, 0);
    const qint64 top = std::max<qint64>(r.Top, 0);
    const qint64 right = std::min<qint64>(r.Right, m_clientSize.width());
    const qint64 bottom = std::min<qint64>(r.Bottom, m_clientSize.height());
    if (left >= right || top >= bottom)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

QRect TLedMeterGeometry::SegmentClientRect(int bar, int segment) const
{
    if (segment < 0 || segment >= m_segmentCount)
        return {};
    return SpanClientRect(bar, segment, segment + 1);
}

TLedMeterGeometry::TRuns TLedMeterGeometry::Runs(float level) const
{
    TRuns runs;
    auto add = [&runs](int first, int last, bool lit) {
        if (first >= last)
            return;
        TRun *previous = runs.Count > 0 ? &runs.Run[runs.Count - 1] : nullptr;
        if (previous && previous->Lit == lit)
            previous->Last = last;
        else
            runs.Run[runs.Count++] = {first, last, lit};
    };
    auto lit = [&](int k) { return Lights(k, SegmentLevel(k), level); };
    // On each side of the segment that is always lit the levels of the
    // segments run one way (single-precision products and sums keep the
    // order), so that the state changes at most once along the side: found
    // by bisection, whichever way the scale runs.
    auto side = [&](int first, int last) {
        if (first >= last)
            return;
        const bool atFirst = lit(first);
        const bool atLast = lit(last - 1);
        if (atFirst == atLast) {
            add(first, last, atFirst);
            return;
        }
        // Invariant: `lo` has the state of `first`, `hi` that of `last - 1`.
        int lo = first;
        int hi = last - 1;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (lit(mid) == atFirst ? lo : hi) = mid;
        }
        add(first, hi, atFirst);
        add(hi, last, atLast);
    };
    if (m_segmentCount <= 0)
        return runs;
    side(0, m_center);
    add(m_center, m_center + 1, true);
    side(m_center + 1, m_segmentCount);
    return runs;
}

TLedMeterGeometry::TSpans TLedMeterGeometry::ChangedSpans(float from, float to) const
{
    const TRuns a = Runs(from);
    const TRuns b = Runs(to);
    TSpans spans;
    // Walk both lists of runs at once: between two run ends of either list
    // both states are fixed. There are fewer such pieces than the spans
    // can hold.
    int i = 0, j = 0, at = 0;
    while (i < a.Count && j < b.Count) {
        const int end = std::min(a.Run[i].Last, b.Run[j].Last);
        if (a.Run[i].Lit != b.Run[j].Lit) {
            TIndexRange *previous = spans.Count > 0 ? &spans.Span[spans.Count - 1] : nullptr;
            if (previous && previous->Last == at)
                previous->Last = end;
            else
                spans.Span[spans.Count++] = {at, end};
        }
        at = end;
        i += a.Run[i].Last == end;
        j += b.Run[j].Last == end;
    }
    return spans;
}

int TLedMeterGeometry::PeakSegment(float level) const
{
    if (std::isnan(level) || m_segmentCount <= 0)
        return -1;
    // The segments from `start` outwards to `end` (exclusive, one past the
    // far end in the direction `dir`): with a step of 0 or more those that
    // `level` lights form an unbroken run from the start, so that the last
    // of them is found by bisection. A negative step (a scale upside down)
    // lights a run from the far end instead, and a NaN step none at all.
    const bool down = m_biDirectional && level < 0.0f;
    const int start = m_biDirectional ? m_center : 0;
    const int dir = down ? -1 : 1;
    const int far = down ? 0 : m_segmentCount - 1;
    auto lit = [&](int k) { return Lights(k, SegmentLevel(k), level); };
    if (far == start)
        return start;
    if (!(m_levelStep >= 0.0f))
        return lit(far) ? far : start;
    // Invariant: the segment `lo` steps out is lit, `hi` steps out is not
    // (or lies past the far end).
    int lo = 0;
    int hi = (far - start) * dir + 1;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (lit(start + mid * dir))
            lo = mid;
        else
            hi = mid;
    }
    return start + lo * dir;
}
