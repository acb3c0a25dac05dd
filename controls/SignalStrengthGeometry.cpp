#include "controls/SignalStrengthGeometry.h"

#include "core/IntegerMath.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

using DisplayControls::FloorDiv;

namespace {

int saturate(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TSignalStrengthGeometry::TSignalStrengthGeometry(const QSize &clientSize, int barCount, int gapSize, float minLevel,
                                                 float maxLevel, float level)
    : m_clientSize(clientSize)
{
    if (barCount < 2 || gapSize < 0 || !clientSize.isValid())
        return;
    m_range = maxLevel - minLevel;
    m_barCount = barCount;
    m_gap = gapSize;
    // 64-bit integers: (n - 1) * gap overflows 32 bits for large counts and
    // gaps. The quotient is taken in double precision.
    const qint64 w = clientSize.width();
    const qint64 n = barCount;
    m_barWidth = DisplayControls::Round(double(w - (n - 1) * m_gap) / double(n));
    // The row is within n / 2 pixels of w, whatever the inputs; the
    // saturation only guards the type.
    const qint64 row = (n - 1) * m_gap + n * m_barWidth;
    m_left = saturate((w - row) / 2);
    m_litCount = scaledRound(level, minLevel, maxLevel, float(barCount));
}

int TSignalStrengthGeometry::barTop(int i) const
{
    const int bottom = m_clientSize.height();
    const qint64 h = bottom;
    if (std::isnormal(m_range)) {
        // The bar heights, in single precision.
        const float t = float(bottom) - (float(h) * ((float(i + qint64(1)) * m_range) / float(m_barCount))) / m_range;
        if (std::isfinite(t))
            return DisplayControls::Round(t);
    }
    // The bounds cancel out of the height; with a range that is zero,
    // subnormal, not finite or overflows, leave them out.
    return DisplayControls::Round(double(bottom) - double(h) * (double(i) + 1.0) / double(m_barCount));
}

QRect TSignalStrengthGeometry::barRect(int i) const
{
    if (i < 0 || i >= m_barCount)
        return {};
    const qint64 x = qint64(i) * (qint64(m_barWidth) + m_gap) + m_left;
    const qint64 right = x + std::max(m_barWidth, 0);
    // Single-precision rounding of a very tall control may reach a pixel
    // beyond its top or bottom edge, where nothing is painted anyway.
    const int bottom = m_clientSize.height();
    const int top = std::clamp(barTop(i), 0, bottom);
    return QRect(QPoint(saturate(x), top), QPoint(saturate(right) - 1, bottom - 1));
}

std::pair<int, int> TSignalStrengthGeometry::barsIn(const QRect &area) const
{
    if (m_barWidth <= 0 || area.isEmpty())
        return {0, -1};
    // Bar i covers [x_i, x_i + barWidth) with x_i = left + i * stride, and
    // bars never overlap (stride >= barWidth).
    const qint64 barWidth = m_barWidth;
    const qint64 stride = barWidth + m_gap;
    const qint64 first = std::max<qint64>(0, FloorDiv(qint64(area.left()) - m_left - barWidth, stride) + 1);
    const qint64 last = std::min<qint64>(m_barCount - 1, FloorDiv(qint64(area.right()) - m_left, stride));
    return {int(std::min<qint64>(first, m_barCount)), int(std::max<qint64>(last, -1))};
}

int TSignalStrengthGeometry::scaledRound(float value, float low, float high, float scale)
{
    const float range = high - low;
    const float numerator = (value - low) * scale;
    if (range != 0.0f && std::isfinite(range) && std::isfinite(numerator)) {
        const float q = numerator / range;
        if (std::isfinite(q))
            return DisplayControls::Round(q);
    }
    // A single-precision step overflowed, or a bound is not finite: the same
    // in double precision, where the difference of two finite floats and its
    // product with any float stay finite.
    const double rangeD = double(high) - double(low);
    const double numeratorD = (double(value) - double(low)) * double(scale);
    if (std::isnan(rangeD) || std::isnan(numeratorD))
        return 0;
    if (rangeD == 0.0) {
        // Equal bounds, which the setters never let happen: a step at the bound.
        if (numeratorD == 0.0)
            return 0;
        return numeratorD > 0.0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return DisplayControls::Round(numeratorD / rangeD);
}
