#include "controls/DoubleDotModuleType.h"

#include "core/Rounding.h"

int TDoubleDotModuleType::CalcWidth(int AHeight)
{
    TBitmapModuleType::CalcWidth(AHeight);
    const float H = m_innerHeight;
    const float S = m_segmentWidth;
    const float t = m_tilt;
    m_lowerDotY = (3.0f * S) * 0.5f + H * 0.5f;
    m_lowerDotX = (H - m_lowerDotY) * t + S * 0.5f;
    m_upperDotY = H * 0.5f - (3.0f * S) * 0.5f;
    m_upperDotX = (H - m_upperDotY) * t + S * 0.5f;
    m_dotSize = S;
    return DisplayControls::Round(S * 0.5f + (2.0f * m_margin + m_upperDotX));
}

bool TDoubleDotModuleType::DrawSymbol(char ACh)
{
    if (ACh == ':')
        drawDots(m_design->BrightColor());
    else if (ACh == ' ' && m_design->DarkVisible())
        drawDots(m_design->DarkColor());
    return false;
}

void TDoubleDotModuleType::drawDots(TGraphicsColor color)
{
    const float radius = m_dotSize * 0.5f;
    m_bitmap.FillEllipse(m_lowerDotX, m_lowerDotY, radius, radius, color);
    m_bitmap.FillEllipse(m_upperDotX, m_upperDotY, radius, radius, color);
}
