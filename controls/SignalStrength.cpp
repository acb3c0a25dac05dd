/*
 * Implements the signal strength control. Each setter checks its value, stores it, drops the
 * cached bar geometry where bars or levels move, notifies the accessible interface and ends in
 * Changed(). Painting and LitCount both read the geometry through barGeometry(), which rebuilds it
 * from the current size and properties when it is stale.
 */
#include "controls/SignalStrength.h"

#include "controls/SignalStrengthAccessible.h"

#include <QPaintEvent>
#include <QPainter>

TSignalStrength::TSignalStrength(QWidget *parent) : TGraphicControl(parent)
{
    // Lets Qt build this class's accessible interface for the control; every call after the first
    // does nothing.
    TSignalStrengthAccessible::InstallFactory();
    resize(32, 32);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

void TSignalStrength::SetBarCount(int value)
{
    if (value == m_barCount || value < 2)
        return;
    m_barCount = value;
    invalidateGeometry();
    // The size hints depend on the bar count, so layouts are asked to recheck them; the level
    // setters skip this.
    updateGeometry();
    TSignalStrengthAccessible::BarsChanged(this);
    Changed();
}

void TSignalStrength::SetMinLevel(float value)
{
    // Refusing a value equal to MaxLevel keeps the range non-zero: with bounds 0 and 1,
    // SetMinLevel(1) is ignored, while SetMinLevel(2) is kept and reverses the scale.
    if (value == m_minLevel || value == m_maxLevel)
        return;
    m_minLevel = value;
    invalidateGeometry();
    TSignalStrengthAccessible::BarsChanged(this);
    Changed();
}

void TSignalStrength::SetMaxLevel(float value)
{
    if (value == m_maxLevel || value == m_minLevel)
        return;
    m_maxLevel = value;
    invalidateGeometry();
    TSignalStrengthAccessible::BarsChanged(this);
    Changed();
}

void TSignalStrength::SetLevel(float value)
{
    // An ordered comparison: a NaN never equals, so it is always stored.
    if (value == m_level)
        return;
    m_level = value;
    invalidateGeometry();
    TSignalStrengthAccessible::LevelChanged(this);
    Changed();
}

void TSignalStrength::SetGapSize(int value)
{
    if (value == m_gapSize || value < 0)
        return;
    m_gapSize = value;
    invalidateGeometry();
    updateGeometry();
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
    // update() only schedules the repaint, so OnChanged listeners run before painting and already
    // see the new values.
    update();
    emit OnChanged(this);
}

int TSignalStrength::LitCount() const
{
    return barGeometry().litCount();
}

const TSignalStrengthGeometry &TSignalStrength::barGeometry() const
{
    // The one stale marker: a geometry for another size than the control's.
    // After a resize it is so by itself; a change of the bars or the levels
    // makes it so through invalidateGeometry().
    if (m_geometry.clientSize() != size())
        m_geometry = TSignalStrengthGeometry(size(), m_barCount, m_gapSize, m_minLevel, m_maxLevel, m_level);
    return m_geometry;
}

void TSignalStrength::invalidateGeometry()
{
    m_geometry = TSignalStrengthGeometry();
}

void TSignalStrength::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect() & rect();
    const TSignalStrengthGeometry &g = barGeometry();
    // Gives the index range of the bars that reach into the area; when none does, first is greater
    // than last.
    const auto [first, last] = g.barsIn(area);
    if (first > last)
        return;
    const QColor on = DisplayControls::ColorToQColor(m_onColor);
    const QColor off = DisplayControls::ColorToQColor(m_offColor);
    QPainter painter(this);
    for (int i = first; i <= last; ++i) {
        const QRect bar = g.barRect(i) & area;
        // Bars below litCount get the on colour: with litCount 3 of five bars, bars 0 to 2 are on
        // and 3 and 4 off, and a negative count lights none.
        if (!bar.isEmpty())
            painter.fillRect(bar, i < g.litCount() ? on : off);
    }
}
