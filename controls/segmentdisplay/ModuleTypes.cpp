#include "controls/segmentdisplay/ModuleTypes.h"

#include "controls/SegmentDesign.h"

void TModuleType::SetVisibleArea(const QRect &, const QRect &, qreal)
{}

int TSpacerModuleType::CalcWidth(int height) const
{
    return ModuleRatioWidth(height, *m_design);
}

int TBitmapModuleType::CalcWidth(int height) const
{
    return ModuleRatioWidth(height, *m_design);
}

void TBitmapModuleType::SetSize(const QSize &size)
{
    TModuleType::SetSize(size);
    m_metrics = MeasureModule(size.height(), *m_design);
    m_bitmap.SetSize(size.width(), size.height());
}

void TBitmapModuleType::SetVisibleArea(const QRect &moduleRect, const QRect &visible, qreal devicePixelRatio)
{
    m_bitmap.SetWindow(visible.isEmpty() ? QRect() : visible.translated(-moduleRect.topLeft()), devicePixelRatio);
}

void TBitmapModuleType::Clear()
{
    m_bitmap.Fill(m_design->BackgroundColor());
}

void TBitmapModuleType::PaintTo(QPainter &painter, const QRect &rect)
{
    m_bitmap.Draw(painter, rect.x(), rect.y());
}
