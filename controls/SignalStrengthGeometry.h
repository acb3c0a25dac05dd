#pragma once
// Where the bars of a signal strength control stand.

#include "controls/DisplayControlsSignalStrengthExport.h"
#include <QRect>
#include <QSize>

#include <utility>

/// The geometry of a TSignalStrength for one client size and one set of its
/// properties: where its row of bars stands, how high each bar is and how
/// many are lit. The control paints from it; a subclass that draws the bars
/// in its own way, or looks for the bar under the mouse, can use it as well.
///
/// The bar width is rounded, so the row may be a few pixels narrower or wider
/// than the client area; it is centred, and a row that is too wide hangs over
/// both edges alike. Bar i stands on the bottom edge and is about
/// (i + 1) / barCount() of the client height high.
class DISPLAYCONTROLSSIGNALSTRENGTH_EXPORT TSignalStrengthGeometry
{
public:
    /// No bars, for no size (clientSize() is invalid).
    TSignalStrengthGeometry() = default;
    /// The geometry of a client area of clientSize with the given properties.
    /// A bar count below 2, a negative gap or an invalid size, which a
    /// TSignalStrength never has, give no bars.
    TSignalStrengthGeometry(const QSize &clientSize, int barCount, int gapSize, float minLevel, float maxLevel,
                            float level);

    /// Round(((value - low) * scale) / (high - low)), ties to even, computed in
    /// single precision one operation at a time; where a single-precision step
    /// overflows or divides by zero, the same expression in double precision.
    /// NaN gives 0; results beyond the range of int saturate. litCount() is
    /// this with the bar count as the scale.
    static int scaledRound(float value, float low, float high, float scale);

    /// The size this geometry was computed for.
    QSize clientSize() const { return m_clientSize; }
    int barCount() const { return m_barCount; }
    /// Round((width - (barCount - 1) * gap) / barCount), ties to even; zero or
    /// negative when the bars and gaps do not fit, and then no bar is drawn.
    int barWidth() const { return m_barWidth; }
    /// Space between neighbouring bars: the gap size.
    int gap() const { return m_gap; }
    /// Where the row starts, the left edge of bar 0; negative when the row is
    /// wider than the client area.
    int left() const { return m_left; }
    /// Bars 0 to litCount() - 1 are lit (TSignalStrength::LitCount()); it may
    /// be negative or above barCount().
    int litCount() const { return m_litCount; }

    /// Bar i, for i from 0 to barCount() - 1 (0 is the leftmost): barWidth()
    /// wide from left() + i * (barWidth() + gap()), from its top to the bottom
    /// edge of the client area. No wider than the bars: of width 0 when they do
    /// not fit. Coordinates stop at the ends of the range of int. Any other i
    /// gives a null rectangle.
    QRect barRect(int i) const;

    /// The first and the last of the bars that reach into the columns of area;
    /// first > last when none does, or when the bars do not fit. Painting only
    /// these costs in proportion to the area, however many bars there are.
    std::pair<int, int> barsIn(const QRect &area) const;

private:
    int barTop(int i) const;

    QSize m_clientSize;
    /// MaxLevel - MinLevel in single precision: the bar heights are computed
    /// with it as written, though it cancels out.
    float m_range = 0.0f;
    int m_barCount = 0;
    int m_barWidth = 0;
    int m_gap = 0;
    int m_left = 0;
    int m_litCount = 0;
};
