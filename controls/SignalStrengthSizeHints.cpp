// The sizes a layout gives a signal strength control: its bars with their gaps.

#include "controls/SignalStrength.h"

#include <QtGlobal>
#include <algorithm>

namespace {

int sizeValue(qint64 v)
{
    return int(std::clamp<qint64>(v, 1, QWIDGETSIZE_MAX));
}

// Bars `barWidth` wide with their gaps, as TSignalStrengthGeometry divides
// the width, and the given height.
QSize barsSize(const TSignalStrength &control, qint64 barWidth, qint64 height)
{
    const qint64 n = control.BarCount();
    return QSize(sizeValue(n * barWidth + (n - 1) * qint64(control.GapSize())), sizeValue(height));
}

} // namespace

QSize TSignalStrength::sizeHint() const
{
    return barsSize(*this, 6, std::max<qint64>(32, 2 * qint64(BarCount())));
}

QSize TSignalStrength::minimumSizeHint() const
{
    return barsSize(*this, 2, std::max<qint64>(8, BarCount()));
}
