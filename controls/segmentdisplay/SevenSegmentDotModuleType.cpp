#include "controls/SevenSegmentDotModuleType.h"

#include "core/Rounding.h"

int T7SegDotModuleType::CalcWidth(int AHeight)
{
    const int digitWidth = T7SegModuleType::CalcWidth(AHeight);
    const float H = m_innerHeight;
    const float W = m_innerWidth;
    const float S = m_segmentWidth;
    const float t = m_tilt;
    // The point sits a quarter segment right of the digit, level with the
    // middle of the bottom segment, sheared by the tilt (also a negative one).
    m_pointY = H - S * 0.5f;
    m_pointX = (H - m_pointY) * t + (S * 0.5f + (S * 0.25f + W));
    m_pointSize = S;
    const int pointWidth = DisplayControls::Round((H - m_pointY) * t + (((2.0f * m_margin + W) + S * 0.25f) + S));
    return pointWidth > digitWidth ? pointWidth : digitWidth;
}

bool T7SegDotModuleType::DrawSymbol(char ACh)
{
    const float radius = m_pointSize * 0.5f;
    if (m_pointPending) {
        // The point is lit already; this character is the digit to its left.
        DrawDigit(ACh);
        m_pointPending = false;
        return false;
    }
    if (ACh == '.' || ACh == ',') {
        m_bitmap.FillEllipse(m_pointX, m_pointY, radius, radius, m_design->BrightColor());
        m_pointPending = true;
        return true;
    }
    DrawDigit(ACh);
    // The unlit point shows whether or not unlit segments do.
    m_bitmap.FillEllipse(m_pointX, m_pointY, radius, radius, m_design->DarkColor());
    return false;
}

void T7SegDotModuleType::Clear()
{
    T7SegModuleType::Clear();
    m_pointPending = false;
}
