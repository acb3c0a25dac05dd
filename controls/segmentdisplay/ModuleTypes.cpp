/*
 * Shared painting of module types. Spacers and bitmap types take the module-ratio width. A bitmap
 * type paints by looking up its face in the image cache. On a miss it draws the face onto its
 * bitmap and offers the result back to the cache. PaintTo draws the pixels through a painter;
 * PaintOnto copies them straight into the canvas.
 */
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

void TModuleType::PaintOnto(QImage &canvas, const QRect &rect)
{
    QPainter painter(&canvas);
    PaintTo(painter, rect);
}

const QImage *TBitmapModuleType::facePixels()
{
    // An empty bitmap has nothing to paint. Returning before Find keeps it out of the hit and miss
    // counts.
    if (m_bitmap.IsEmpty())
        return nullptr;
    if (m_cache) {
        if (const QImage *pixels = m_cache->Find(m_kind, m_face, m_bitmap.Window()))
            return pixels;
    }
    // The bitmap is first reset to the background, because DrawFace draws only the face over it.
    m_bitmap.Fill(m_design->BackgroundColor());
    DrawFace();
    if (m_cache) {
        if (const QImage *pixels = m_cache->Insert(m_kind, m_face, m_bitmap.Window(), m_bitmap.WindowPixels()))
            return pixels;
    }
    // Reached when there is no cache or the cache declined the image. The bitmap's own finished
    // pixels are used instead.
    return &m_bitmap.FinishedPixels();
}

void TBitmapModuleType::PaintTo(QPainter &painter, const QRect &rect)
{
    if (const QImage *pixels = facePixels())
        TModuleBitmap::DrawPixels(painter, *pixels, m_bitmap.Window().translated(rect.topLeft()));
}

void TBitmapModuleType::PaintOnto(QImage &canvas, const QRect &rect)
{
    if (const QImage *pixels = facePixels())
        TModuleBitmap::CopyPixels(canvas, *pixels, m_bitmap.Window().translated(rect.topLeft()));
}

void TBitmapModuleType::Unchanged()
{
    // Find is called only so that it marks the kept image as recently used. Its result is ignored.
    if (m_cache && !m_bitmap.IsEmpty())
        m_cache->Find(m_kind, m_face, m_bitmap.Window());
}
