#include "controls/segmentdisplay/ModuleBitmap.h"

#include "controls/segmentdisplay/ModuleBitmapClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace SegmentDrawing;

namespace {

// Pixel rows per gradient fill; see FillPath.
constexpr int kGradientBandRows = 32;
// Outlines that keep within this many device pixels of the window are filled
// as they are; the fill of one that reaches further costs in proportion to
// the outline, and it is clipped first.
constexpr int kUnclippedReach = 32;

bool clipOutlines = true;
int clippedOutlines = 0;

// Whether an outline within a rectangle given in the painter's coordinates
// may reach so far beyond the window that it is to be clipped (a quick test).
bool reachesFar(const QRectF &rect, const QTransform &toDevice, const QRect &window)
{
    const QRectF near = QRectF(window).adjusted(-kUnclippedReach, -kUnclippedReach, kUnclippedReach, kUnclippedReach);
    return clipOutlines && !near.contains(toDevice.mapRect(rect));
}

// The outline of `polygons` (in the painter's coordinates) as the raster
// engine rounds it, or false if it stays near the window (or is not finite)
// and is best filled as it is.
bool outlineToClip(const QList<QPolygonF> &polygons, const QTransform &toDevice, const QRect &window,
                   QList<TFixedPolygon> &outline)
{
    if (!FixedOutline(polygons, toDevice, window, outline) || OutlineNear(outline, window, kUnclippedReach))
        return false;
    ++clippedOutlines;
    return true;
}

// The outline clipped to `window` (device pixels), as a path for the painter.
QPainterPath clippedPath(const QList<TFixedPolygon> &outline, const QRect &window, const QTransform &toDevice)
{
    QList<TFixedPolygon> clipped;
    clipped.reserve(outline.size());
    for (const TFixedPolygon &polygon : outline)
        clipped.append(ClipOutline(polygon, window));
    return PathOfOutline(clipped, toDevice);
}

} // namespace

void TModuleBitmap::SetClipOutlines(bool enabled)
{
    clipOutlines = enabled;
}

int TModuleBitmap::ClippedOutlines()
{
    return clippedOutlines;
}

void TModuleBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width != m_width || height != m_height) {
        endPainting();
        m_image = QImage();
    }
    m_width = width;
    m_height = height;
    m_window = {};
    m_pixels = {};
}

void TModuleBitmap::SetWindow(const QRect &window, qreal devicePixelRatio)
{
    endPainting();
    m_window = {};
    m_pixels = {};
    if (window.isEmpty())
        return;
    const QRect limited(QPoint(std::max(window.left(), 0), std::max(window.top(), 0)),
                        QPoint(std::min(window.right(), m_width - 1), std::min(window.bottom(), m_height - 1)));
    if (limited.isEmpty())
        return;
    m_window = limited;
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize pixels(int(std::ceil(m_window.width() * dpr)), int(std::ceil(m_window.height() * dpr)));
    // The pixels are kept from module to module and from paint to paint. A
    // window that fits uses their top-left part; only a larger window, a new
    // pixel ratio or a new module size reallocates.
    if (m_image.width() < pixels.width() || m_image.height() < pixels.height() || m_image.devicePixelRatio() != dpr) {
        m_image = QImage(pixels.expandedTo(m_image.size()), QImage::Format_RGB32);
        m_image.setDevicePixelRatio(dpr);
    }
    if (m_image.isNull())
        m_window = {};
    else
        m_pixels = pixels;
}

void TModuleBitmap::Fill(TGraphicsColor color)
{
    if (IsEmpty())
        return;
    endPainting();
    m_image.fill(DisplayControls::ColorToOpaquePixel(color));
}

void TModuleBitmap::FillEllipse(float cx, float cy, float rx, float ry, TGraphicsColor color)
{
    if (IsEmpty() || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry))
        return;
    QPainter &p = painter();
    // The rectangle QPainter::drawEllipse(center, rx, ry) fills.
    const QRectF rect(qreal(cx) - rx, qreal(cy) - ry, 2 * qreal(rx), 2 * qreal(ry));
    const QTransform toDevice = p.combinedTransform();
    QList<TFixedPolygon> outline;
    if (reachesFar(rect, toDevice, pixelWindow()) &&
        outlineToClip({FlattenedEllipse(rect, toDevice, QRect(QPoint(0, 0), m_image.size()))}, toDevice, pixelWindow(),
                      outline)) {
        p.fillPath(clippedPath(outline, pixelWindow(), toDevice), DisplayControls::ColorToQColor(color));
        return;
    }
    p.setBrush(DisplayControls::ColorToQColor(color));
    p.drawEllipse(QPointF(cx, cy), rx, ry);
}

void TModuleBitmap::FillPath(const QPainterPath &path, float dx, float dy, TGraphicsColor color)
{
    if (IsEmpty() || path.isEmpty())
        return;
    QPainter &p = painter(dx, dy);
    const QTransform toDevice = p.combinedTransform();
    QList<TFixedPolygon> outline;
    if (reachesFar(path.controlPointRect(), toDevice, pixelWindow()) &&
        outlineToClip(PolygonsOfPath(path), toDevice, pixelWindow(), outline))
        p.fillPath(clippedPath(outline, pixelWindow(), toDevice), DisplayControls::ColorToQColor(color));
    else
        p.fillPath(path, DisplayControls::ColorToQColor(color));
}

void TModuleBitmap::FillPath(const QPainterPath &path, float dx, float dy,
                             const SegmentDrawing::TRadialGradient &texture, const QTransform &toBitmap)
{
    if (IsEmpty() || path.isEmpty())
        return;
    // The painter moves the outline; the brush moves back, so the texture
    // stays where toBitmap puts it.
    QPainter &p = painter(dx, dy);
    const QBrush brush = texture.Brush(toBitmap * QTransform::fromTranslate(-dx, -dy));
    // Qt hands a fill of more than about a hundred spans to its thread pool.
    // For the many small gradient fills of one paint the hand-off costs more
    // than it saves (on two cores a glowing display took twice as long), so
    // gradient fills go in bands of a few pixel rows, which stay on this
    // thread. Neighbouring bands share their edge, so every pixel is filled
    // exactly once, with the coverage of the whole outline. The outline is
    // clipped to each band (see ClipOutline), so that a band rasterises only
    // its own rows: the bands of an outline cost about one fill of it.
    const QRectF pixels = p.transform().inverted().mapRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()));
    const QRectF area = path.controlPointRect().adjusted(-1, -1, 1, 1) & pixels;
    const qreal band = kGradientBandRows / m_image.devicePixelRatio();
    const QTransform toDevice = p.combinedTransform();
    QList<TFixedPolygon> outline;
    bool clip = reachesFar(path.controlPointRect(), toDevice, pixelWindow()) &&
        outlineToClip(PolygonsOfPath(path), toDevice, pixelWindow(), outline);
    if (!clip && clipOutlines && area.height() > band)
        clip = FixedOutline(PolygonsOfPath(path), toDevice, pixelWindow(), outline);
    for (qreal top = area.top(); top < area.bottom(); top += band) {
        const QRectF rows(area.left(), top, area.width(), band);
        p.setClipRect(rows);
        if (!clip) {
            p.fillPath(path, brush);
            continue;
        }
        // The device pixel rows the band lets through, and one more each way.
        const QRectF deviceRows = toDevice.mapRect(rows);
        const int first = std::max(int(std::floor(deviceRows.top())) - 1, 0);
        const int last = std::min(int(std::ceil(deviceRows.bottom())) + 1, m_pixels.height());
        if (last <= first)
            continue;
        p.fillPath(clippedPath(outline, QRect(0, first, m_pixels.width(), last - first), toDevice), brush);
    }
    p.setClipping(false);
}

void TModuleBitmap::DrawPixels(QPainter &painter, const QImage &pixels, const QRect &target)
{
    // The window's pixels lie at the image's top left; they are copied opaque.
    const qreal dpr = pixels.devicePixelRatio();
    const QRectF from(0, 0, target.width() * dpr, target.height() * dpr);
    if (!pixels.hasAlphaChannel() && QSizeF(pixels.size()) == from.size()) {
        // The whole image, without alpha: Qt copies it as it is, at once.
        painter.drawImage(QPointF(target.topLeft()), pixels);
        return;
    }
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(target), pixels, from);
    painter.setCompositionMode(mode);
}

void TModuleBitmap::CopyPixels(QImage &canvas, const QImage &pixels, const QRect &target)
{
    const qreal dpr = pixels.devicePixelRatio();
    const int ratio = int(dpr);
    if (canvas.isNull())
        return;
    if (canvas.format() != pixels.format() || canvas.devicePixelRatio() != dpr || ratio != dpr || ratio < 1 ||
        pixels.depth() != 32) {
        QPainter painter(&canvas);
        DrawPixels(painter, pixels, target);
        return;
    }
    // The window's pixels lie at the image's top left.
    const QRect device(target.x() * ratio, target.y() * ratio, target.width() * ratio, target.height() * ratio);
    const QRect to = device & canvas.rect() & QRect(device.topLeft(), pixels.size());
    if (to.isEmpty())
        return;
    const size_t bytes = size_t(to.width()) * 4;
    for (int y = to.top(); y <= to.bottom(); ++y) {
        const uchar *from = pixels.constScanLine(y - device.y()) + size_t(to.x() - device.x()) * 4;
        std::memcpy(canvas.scanLine(y) + size_t(to.x()) * 4, from, bytes);
    }
}

const QImage &TModuleBitmap::FinishedPixels()
{
    endPainting();
    return m_image;
}

QImage TModuleBitmap::WindowPixels()
{
    if (IsEmpty())
        return QImage();
    endPainting();
    return m_image.copy(pixelWindow());
}

QPainter &TModuleBitmap::painter(qreal dx, qreal dy)
{
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
    }
    m_painter.setTransform(QTransform::fromTranslate(dx - m_window.x(), dy - m_window.y()));
    return m_painter;
}

void TModuleBitmap::endPainting()
{
    if (m_painter.isActive())
        m_painter.end();
}

namespace SegmentDrawing {

void AddCubic(QPainterPath &path, QPointF c1, QPointF c2, QPointF end, qreal tolerance)
{
    const QPointF start = path.currentPosition();
    // The distance between a cubic and its chord polygon of n equal steps is at
    // most 3/4 * L / n^2, L being the larger second difference of the points.
    const QPointF d1 = start - 2 * c1 + c2;
    const QPointF d2 = c1 - 2 * c2 + end;
    const qreal l = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
    constexpr int kMaxSteps = 256;
    int steps = 1;
    if (std::isfinite(l) && tolerance > 0)
        steps = int(std::clamp(std::ceil(std::sqrt(0.75 * l / tolerance)), 1.0, qreal(kMaxSteps)));
    for (int i = 1; i < steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal u = 1 - t;
        path.lineTo(u * u * u * start + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end);
    }
    path.lineTo(end);
}

TRadialGradient::TRadialGradient(TGraphicsColor inner, TGraphicsColor outer, QPointF edge)
    : m_gradient(QPointF(0, 0), std::hypot(edge.x(), edge.y())), m_outer(DisplayControls::ColorToQColor(outer))
{
    m_gradient.setColorAt(0, DisplayControls::ColorToQColor(inner));
    m_gradient.setColorAt(1, m_outer);
    m_gradient.setSpread(QGradient::PadSpread);
}

QBrush TRadialGradient::Brush(const QTransform &toBitmap) const
{
    const bool usable = toBitmap.isInvertible() && std::isfinite(toBitmap.m11()) && std::isfinite(toBitmap.m12()) &&
        std::isfinite(toBitmap.m21()) && std::isfinite(toBitmap.m22()) && std::isfinite(toBitmap.dx()) &&
        std::isfinite(toBitmap.dy());
    if (!usable)
        return QBrush(m_outer);
    QBrush brush(m_gradient);
    brush.setTransform(toBitmap);
    return brush;
}

} // namespace SegmentDrawing
