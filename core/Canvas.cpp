/*
 * Wraps an active QPainter for a control's paint: rectangle fills in the brush colour and image
 * copies that overwrite pixels, with system colours resolved at each call.
 */
#include "core/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPaintDevice>

TCanvas::TCanvas(QPainter *painter, const TRect &clipRect) : m_painter(painter), m_clipRect(clipRect) {}

void TCanvas::FillRect(const TRect &r)
{
    if (r.IsEmpty())
        return;
    m_painter->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), DisplayControls::ColorToQColor(Brush.Color));
}

void TCanvas::CopyImage(int x, int y, const QImage &image, const TRect &source)
{
    if (source.IsEmpty() || image.isNull())
        return;
    // Source is logical, so it is scaled into device pixels. For example, with a ratio of 2,
    // source (1,1,10×5) reads (2,2,20×10).
    const qreal dpr = image.devicePixelRatio();
    const QRectF from(source.Left * dpr, source.Top * dpr, source.Width() * dpr, source.Height() * dpr);
    const QPainter::CompositionMode mode = m_painter->compositionMode();
    // Source mode replaces pixels, alpha included. The previous mode is restored afterwards for
    // later drawing.
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->drawImage(QRectF(x, y, source.Width(), source.Height()), image, from);
    m_painter->setCompositionMode(mode);
}

qreal TCanvas::DevicePixelRatio() const
{
    // Without a paint device the ratio is taken as 1.
    return m_painter->device() ? m_painter->device()->devicePixelRatioF() : 1.0;
}
