#include "controls/segmentdisplay/ModuleTypes.h"

#include "controls/SegmentDesign.h"
#include "controls/segmentdisplay/ModuleImageCache.h"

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
    m_face = 0;
}

void TBitmapModuleType::PaintTo(QPainter &painter, const QRect &rect)
{
    if (m_bitmap.IsEmpty())
        return;
    const QRect target = m_bitmap.Window().translated(rect.topLeft());
    if (m_cache) {
        const QImage *pixels = m_cache->Find(m_kind, m_face, m_bitmap.Window());
        if (!pixels) {
            m_bitmap.Fill(m_design->BackgroundColor());
            DrawFace();
            pixels = m_cache->Insert(m_kind, m_face, m_bitmap.Window(), m_bitmap.WindowPixels());
        }
        if (pixels) {
            TModuleBitmap::DrawPixels(painter, *pixels, target);
            return;
        }
    } else {
        m_bitmap.Fill(m_design->BackgroundColor());
        DrawFace();
    }
    m_bitmap.Draw(painter, rect.x(), rect.y());
}

void TBitmapModuleType::Unchanged()
{
    if (m_cache && !m_bitmap.IsEmpty())
        m_cache->Find(m_kind, m_face, m_bitmap.Window());
}
