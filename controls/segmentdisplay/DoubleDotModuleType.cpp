/*
 * Places the colon's two dots from the module metrics and paints them as round dots on the module
 * bitmap. SetSize recomputes the dots after the base class resizes, DrawSymbol picks the lit or
 * unlit face, and DrawFace paints that face in the design's bright or dark colour.
 */
#include "controls/segmentdisplay/DoubleDotModuleType.h"

#include "controls/SegmentDesign.h"
#include "core/Rounding.h"

TColonDots TDoubleDotModuleType::DotsOf(const TModuleMetrics &m)
{
    const float H = m.InnerHeight;
    const float S = m.SegmentWidth;
    const float t = m.Tilt;
    TColonDots dots;
    // Worked example: with H = 20 and S = 2, the lower dot sits at y = 3 + 10 = 13 and the upper
    // one at y = 10 - 3 = 7. Each x is shifted by (H - y) * tilt, so the upper dot moves further.
    dots.LowerY = (3.0f * S) * 0.5f + H * 0.5f;
    dots.LowerX = (H - dots.LowerY) * t + S * 0.5f;
    dots.UpperY = H * 0.5f - (3.0f * S) * 0.5f;
    dots.UpperX = (H - dots.UpperY) * t + S * 0.5f;
    dots.Size = S;
    return dots;
}

int TDoubleDotModuleType::CalcWidth(int height) const
{
    const TModuleMetrics m = MeasureModule(height, *m_design);
    // The width is the upper dot's x plus half a segment width and two margins.
    return DisplayControls::Round(m.SegmentWidth * 0.5f + (2.0f * m.Margin + DotsOf(m).UpperX));
}

void TDoubleDotModuleType::SetSize(const QSize &size)
{
    TBitmapModuleType::SetSize(size);
    // Runs after the base SetSize, so it reads the metrics that call leaves behind.
    m_dots = DotsOf(m_metrics);
}

bool TDoubleDotModuleType::DrawSymbol(char ch)
{
    if (ch == ':')
        m_face = kLit;
    else if (ch == ' ' && m_design->DarkVisible())
        m_face = kUnlit;
    return false;
}

void TDoubleDotModuleType::DrawFace()
{
    if (m_face == kLit)
        drawDots(m_design->BrightColor());
    else if (m_face == kUnlit)
        drawDots(m_design->DarkColor());
}

void TDoubleDotModuleType::drawDots(TGraphicsColor color)
{
    // Size is a diameter, and FillEllipse takes radii.
    const float radius = m_dots.Size * 0.5f;
    m_bitmap.FillEllipse(m_dots.LowerX, m_dots.LowerY, radius, radius, color);
    m_bitmap.FillEllipse(m_dots.UpperX, m_dots.UpperY, radius, radius, color);
}
