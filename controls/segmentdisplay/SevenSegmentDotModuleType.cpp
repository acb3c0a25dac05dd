/*
 * Places the "8." module's point and folds it into the digit's face. DrawSymbol sets a lit-point
 * bit or an unlit-point bit. DrawFace draws the lit point before the digit and the unlit point
 * after it. CalcWidth widens the module whenever the point reaches past the digit's own width.
 */
#include "controls/segmentdisplay/SevenSegmentDotModuleType.h"

#include "controls/SegmentDesign.h"
#include "core/Rounding.h"

namespace {

// The width the point needs, with its margin.
int pointWidth(const TModuleMetrics &m, const TDecimalPoint &point)
{
    const float H = m.InnerHeight;
    const float W = m.InnerWidth;
    const float S = m.SegmentWidth;
    // Example with Margin 1, InnerHeight 20, InnerWidth 10, SegmentWidth 2, Tilt 0.1: point.Y is
    // 19, and the width is 1 * 0.1 + (12 + 0.5) + 2 = 14.6, rounded to 15.
    return DisplayControls::Round((H - point.Y) * m.Tilt + (((2.0f * m.Margin + W) + S * 0.25f) + S));
}

} // namespace

TDecimalPoint T7SegDotModuleType::PointOf(const TModuleMetrics &m)
{
    const float H = m.InnerHeight;
    const float W = m.InnerWidth;
    const float S = m.SegmentWidth;
    TDecimalPoint point;
    point.Y = H - S * 0.5f;
    // The same values give X = 0.1 + (1 + 10.5) = 11.6. This is the point's centre, a radius past
    // the spot that lies a quarter segment right of the digit.
    point.X = (H - point.Y) * m.Tilt + (S * 0.5f + (S * 0.25f + W));
    point.Size = S;
    return point;
}

int T7SegDotModuleType::CalcWidth(int height) const
{
    const int digitWidth = T7SegModuleType::CalcWidth(height);
    const TModuleMetrics metrics = MeasureModule(height, *m_design);
    const int width = pointWidth(metrics, PointOf(metrics));
    return width > digitWidth ? width : digitWidth;
}

void T7SegDotModuleType::SetSize(const QSize &size)
{
    T7SegModuleType::SetSize(size);
    m_point = PointOf(m_metrics);
}

void T7SegDotModuleType::Clear()
{
    T7SegModuleType::Clear();
    m_pointPending = false;
}

bool T7SegDotModuleType::DrawSymbol(char ch)
{
    // The paint hands characters right to left, so a point arrives before its digit. Returning
    // false here ends the module once that digit is drawn.
    if (m_pointPending) {
        // The point is lit already; this character is the digit to its left.
        DrawDigit(ch);
        m_pointPending = false;
        return false;
    }
    if (ch == '.' || ch == ',') {
        m_face |= kPointLit;
        m_pointPending = true;
        return true;
    }
    DrawDigit(ch);
    // The unlit point shows whether or not unlit segments do.
    m_face |= kPointUnlit;
    return false;
}

void T7SegDotModuleType::DrawFace()
{
    const float radius = m_point.Size * 0.5f;
    // After Clear, at most one of the two bits is set: the lit path returns before kPointUnlit is
    // added.
    if (m_face & kPointLit)
        m_bitmap.FillEllipse(m_point.X, m_point.Y, radius, radius, m_design->BrightColor());
    T7SegModuleType::DrawFace();
    if (m_face & kPointUnlit)
        m_bitmap.FillEllipse(m_point.X, m_point.Y, radius, radius, m_design->DarkColor());
}
