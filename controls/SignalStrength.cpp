#include "controls/SignalStrength.h"

#include "core/Rounding.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <limits>

TSignalStrength::TSignalStrength(QWidget *parent) : TGraphicControl(parent)
{
    resize(32, 32);
}

void TSignalStrength::SetBarCount(int value)
{
    if (value == m_barCount || value < 2)
        return;
    m_barCount = value;
    Changed();
}

void TSignalStrength::SetMinLevel(float value)
{
    if (value == m_minLevel || value == m_maxLevel)
        return;
    m_minLevel = value;
    Changed();
}

void TSignalStrength::SetMaxLevel(float value)
{
    if (value == m_maxLevel || value == m_minLevel)
        return;
    m_maxLevel = value;
    Changed();
}

void TSignalStrength::SetLevel(float value)
{
    // An ordered comparison: a NaN never equals, so it is always stored.
    if (value == m_level)
        return;
    m_level = value;
    Changed();
}

void TSignalStrength::SetGapSize(int value)
{
    if (value == m_gapSize || value < 0)
        return;
    m_gapSize = value;
    Changed();
}

void TSignalStrength::SetOnColor(TGraphicsColor value)
{
    if (value == m_onColor)
        return;
    m_onColor = value;
    Changed();
}

void TSignalStrength::SetOffColor(TGraphicsColor value)
{
    if (value == m_offColor)
        return;
    m_offColor = value;
    Changed();
}

void TSignalStrength::Changed()
{
    update();
    emit OnChanged(this);
}

int TSignalStrength::ScaledRound(float value, float low, float high, float scale)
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

int TSignalStrength::LitCount() const
{
    return barGeometry().litCount();
}

TSignalStrengthGeometry TSignalStrength::barGeometry() const
{
    return {size(), m_barCount, m_gapSize, m_minLevel, m_maxLevel, m_level};
}

void TSignalStrength::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect() & rect();
    const TSignalStrengthGeometry g = barGeometry();
    const auto [first, last] = g.barsIn(area);
    if (first > last)
        return;
    const QColor on = DisplayControls::ColorToQColor(m_onColor);
    const QColor off = DisplayControls::ColorToQColor(m_offColor);
    QPainter painter(this);
    for (int i = first; i <= last; ++i) {
        const QRect bar = g.barRect(i) & area;
        if (!bar.isEmpty())
            painter.fillRect(bar, i < g.litCount() ? on : off);
    }
}
