#pragma once
// The drawing surface handed to a control's Paint routine.

#include "core/Color.h"
#include "core/Types.h"

class QImage;
class QPainter;

/// A painter on a control, with a current brush colour.
class TCanvas
{
public:
    struct TBrush
    {
        TGraphicsColor Color = clWhite;
    };

    /// A canvas on an active painter; ClipRect is the area that needs paint.
    TCanvas(QPainter *painter, const TRect &clipRect);

    /// The colour FillRect uses.
    TBrush Brush;

    /// Fills the rectangle with the brush colour; the right and bottom edges
    /// are exclusive. No pen, no anti-aliasing.
    void FillRect(const TRect &r);
    void FillRect(int x1, int y1, int x2, int y2) { FillRect(TRect{x1, y1, x2, y2}); }

    /// Copies part of an image onto the canvas at (x, y), replacing the pixels
    /// there. Source is in the image's logical (device-independent) pixels.
    void CopyImage(int x, int y, const QImage &image, const TRect &source);

    /// The area of the control that this paint has to cover; drawing outside
    /// it is wasted.
    const TRect &ClipRect() const { return m_clipRect; }

    /// Device pixels per logical pixel of the surface being painted.
    qreal DevicePixelRatio() const;

    QPainter *Painter() const { return m_painter; }

private:
    QPainter *m_painter;
    TRect m_clipRect;
};
