#pragma once
// The off-screen image of one module and the anti-aliased drawing on it.
//
// A module may be far larger than what can be seen of it (a tiny module
// ratio makes it very wide). The bitmap therefore keeps the module's full
// size only as a number and holds pixels just for its window: the part of the
// module that the current paint shows. All drawing is given in module
// coordinates and lands in the window; what lies outside costs nothing: an
// outline that reaches far beyond the window is clipped before it is filled,
// without changing a pixel of the window (see ModuleBitmapClip.h).

#include "core/Color.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRect>

namespace SegmentDrawing {
class TRadialGradient;
}

class TModuleBitmap
{
public:
    TModuleBitmap() = default;
    TModuleBitmap(const TModuleBitmap &) = delete;
    TModuleBitmap &operator=(const TModuleBitmap &) = delete;

    /// The module's size; 0 or below in either direction gives an empty bitmap.
    void SetSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Selects the part of the module (in module coordinates) that the next
    /// drawing is for, and the device pixel ratio to draw at. The window is
    /// limited to the module's area.
    void SetWindow(const QRect &window, qreal devicePixelRatio);
    const QRect &Window() const { return m_window; }

    /// True when there is nothing to draw into: an empty module or window.
    bool IsEmpty() const { return m_window.isEmpty(); }

    /// Replaces every pixel of the window with the opaque colour.
    void Fill(TGraphicsColor color);

    /// Fills an anti-aliased ellipse, blended over the bitmap.
    void FillEllipse(float cx, float cy, float rx, float ry, TGraphicsColor color);

    /// Fills a closed outline moved by (dx, dy), anti-aliased and blended over
    /// the bitmap, with a colour.
    void FillPath(const QPainterPath &path, float dx, float dy, TGraphicsColor color);
    /// The same with a gradient texture, whose plane `toBitmap` maps onto the
    /// bitmap (the texture does not move with the outline).
    void FillPath(const QPainterPath &path, float dx, float dy, const SegmentDrawing::TRadialGradient &texture,
                  const QTransform &toBitmap);

    /// Copies `pixels` (a window's pixels, as WindowPixels gives them) onto
    /// the painter's device at `target`, the window's place on the device.
    static void DrawPixels(QPainter &painter, const QImage &pixels, const QRect &target);
    /// What DrawPixels does with a painter on `canvas`, for a canvas in the
    /// pixels' format at their whole-number pixel ratio: a copy of rows.
    /// Anything else goes through a painter.
    static void CopyPixels(QImage &canvas, const QImage &pixels, const QRect &target);

    /// A copy of the window's pixels alone, at the bitmap's pixel ratio.
    QImage WindowPixels();
    /// The pixels with the drawing finished; the window is their top-left
    /// part (for DrawPixels and CopyPixels).
    const QImage &FinishedPixels();

    /// The pixels; the window is their top-left part (for inspection).
    const QImage &Image() const { return m_image; }

    /// Whether outlines that reach far beyond the window are clipped before
    /// they are filled (the default). Tests turn it off to compare.
    static void SetClipOutlines(bool enabled);
    /// How many outlines have been clipped so far (for tests).
    static int ClippedOutlines();

private:
    /// The window in device pixels, at the top left of the image.
    QRect pixelWindow() const { return QRect(QPoint(0, 0), m_pixels); }

    /// The painter on the pixels, set to draw at (dx, dy) in module coordinates.
    QPainter &painter(qreal dx = 0, qreal dy = 0);
    void endPainting();

    int m_width = 0;
    int m_height = 0;
    QRect m_window;
    QSize m_pixels;
    QImage m_image;
    QPainter m_painter;
};

namespace SegmentDrawing {

/// Appends a cubic Bezier curve from the path's current point as straight
/// lines that stay within `tolerance` pixels of the true curve.
void AddCubic(QPainterPath &path, QPointF c1, QPointF c2, QPointF end, qreal tolerance);

/// A radial gradient texture: `inner` at the origin of its own plane, turning
/// linearly, channel by channel, into `outer` at the distance of `edge` from
/// the origin and keeping `outer` beyond.
class TRadialGradient
{
public:
    TRadialGradient(TGraphicsColor inner, TGraphicsColor outer, QPointF edge);

    /// The texture as a brush whose plane `toBitmap` maps onto the bitmap. A
    /// transform that is not finite or not invertible gives plain `outer`.
    QBrush Brush(const QTransform &toBitmap) const;

private:
    QRadialGradient m_gradient;
    QColor m_outer;
};

} // namespace SegmentDrawing
