#pragma once
// Clipping of outlines that reach far beyond a module bitmap's window, so
// that a fill costs in proportion to the window, not to the outline, and
// every pixel of the window comes out exactly as the unclipped fill makes it.
//
// Qt's raster engine rounds each vertex to 1/64 pixel and then scans an edge
// row by row, taking at every row boundary the x of the line through the two
// rounded vertices, rounded down to 1/256 pixel; within a row the cells follow
// from those two crossings. Cutting an edge at its true intersection with a
// clip rectangle gives a vertex that is rounded once more, which tilts the
// edge enough to change anti-aliased pixels. The clipper here cuts an edge
// that passes through the window only at vertices of the 1/64 pixel grid
// chosen so that every row boundary near the window is crossed at the same
// 1/256 pixel as before; edges that stay clear of the window are clipped in
// the usual way, which changes nothing inside it.

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

namespace SegmentDrawing {

/// A point in the fixed point of Qt's rasterizer: 1/256 device pixel. The
/// vertices of an outline lie on its 1/64 pixel grid (multiples of 4).
struct TFixedPoint
{
    qint64 x = 0;
    qint64 y = 0;
    friend bool operator==(const TFixedPoint &, const TFixedPoint &) = default;
};

using TFixedPolygon = QList<TFixedPoint>;

/// The vertex that Qt's raster engine makes of a point given in device
/// pixels: the point rounded to 1/64 pixel, in 1/256 pixel.
TFixedPoint ToFixed(QPointF devicePoint);

/// The closed polygons, in painter coordinates, that a path of straight
/// lines consists of.
QList<QPolygonF> PolygonsOfPath(const QPainterPath &path);

/// The polygon that the raster engine fills for QPainter::drawEllipse(rect)
/// with anti-aliasing, under `toDevice` on an image of `deviceRect`: the
/// ellipse's four cubic arcs flattened as the engine flattens them, in the
/// painter's coordinates.
QPolygonF FlattenedEllipse(const QRectF &rect, const QTransform &toDevice, const QRect &deviceRect);

/// The polygons, given in painter coordinates, as the raster engine rounds
/// them under `toDevice`. Polygons that reach beyond the engine's range
/// (where it would cut them itself) are first cut plainly to a range around
/// `window`. False if a coordinate is not finite.
bool FixedOutline(const QList<QPolygonF> &polygons, const QTransform &toDevice, const QRect &window,
                  QList<TFixedPolygon> &outline);

/// Whether every vertex lies within `margin` device pixels of `window`.
bool OutlineNear(const QList<TFixedPolygon> &outline, const QRect &window, int margin);

/// A closed polygon whose anti-aliased fill with the non-zero winding rule
/// gives every pixel of `window` (device pixels) exactly the coverage that
/// the fill of `outline` gives it, and whose edges stay within a few pixels
/// of the window, or near it where an edge that crosses the window has to
/// reach further to keep its pixels. Edges flatter than 1 : 2048 that cross
/// the window, and the rare edge for which no such replacement ends within
/// 65536 cells of the window, are cut in the usual way and may change the
/// anti-aliasing of the window's pixels they touch by a level or two.
TFixedPolygon ClipOutline(const TFixedPolygon &outline, const QRect &window);

/// A path, in painter coordinates, that the raster engine rounds exactly onto
/// the fixed-point polygons under `toDevice`.
QPainterPath PathOfOutline(const QList<TFixedPolygon> &outline, const QTransform &toDevice);

} // namespace SegmentDrawing
