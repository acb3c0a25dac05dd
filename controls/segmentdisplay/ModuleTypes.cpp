#include "controls/ModuleTypes.h"

#include "core/Rounding.h"

void TModuleType::SetSize(const TSize &ASize)
{
    if (ASize != m_size)
        m_size = ASize;
}

void TModuleType::SetVisibleArea(const TRect &, const TRect &, qreal) {}

int TSpacerModuleType::CalcWidth(int AHeight)
{
    return DisplayControls::Round(float(AHeight) / m_design->ModuleRatio());
}

void TBitmapModuleType::Clear()
{
    m_bitmap.Fill(m_design->BackgroundColor());
}

void TBitmapModuleType::SetSize(const TSize &ASize)
{
    TModuleType::SetSize(ASize);
    m_bitmap.SetSize(m_size.cx, m_size.cy);
}

int TBitmapModuleType::CalcWidth(int AHeight)
{
    const float height = float(AHeight);
    m_margin = 1.0f;
    m_innerHeight = height - 2.0f * m_margin;
    m_innerWidth = height / m_design->ModuleRatio() - 2.0f * m_margin;
    if (m_innerHeight < 1.0f)
        m_innerHeight = 1.0f;
    if (m_innerWidth < 1.0f)
        m_innerWidth = 1.0f;
    const float tilt = m_design->TiltRatio();
    m_tiltOffset = tilt > 0.0f ? m_innerHeight * tilt : 0.0f;
    m_tilt = tilt;
    m_segmentWidth = m_innerHeight * m_design->SegmentRatio();
    m_slitWidth = m_innerHeight * m_design->SlitRatio();
    m_edgeWidth = m_innerHeight * m_design->EdgeRatio();
    return DisplayControls::Round(height / m_design->ModuleRatio());
}

void TBitmapModuleType::PaintTo(TCanvas &ACanvas, const TRect &ARect)
{
    m_bitmap.Draw(ACanvas, ARect.Left, ARect.Top);
}

void TBitmapModuleType::SetVisibleArea(const TRect &AModuleRect, const TRect &AVisible, qreal ADevicePixelRatio)
{
    m_bitmap.SetWindow({AVisible.Left - AModuleRect.Left, AVisible.Top - AModuleRect.Top,
                        AVisible.Right - AModuleRect.Left, AVisible.Bottom - AModuleRect.Top},
                       ADevicePixelRatio);
}
