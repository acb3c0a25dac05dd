#include "controls/segmentdisplay/ModuleBitmapClip.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace SegmentDrawing {

namespace {

using i128 = __int128;

// Fixed-point units per device pixel, and the grid of vertices in them.
constexpr qint64 kPixel = 256;
constexpr qint64 kGrid = 4;
// Qt's raster engine clips an outline itself (with QPainterPath::intersected)
// when it reaches this far, in device pixels.
constexpr double kRasterLimit = (1 << 23) - 1;
// How far beyond the window, in pixels, clipped outlines end.
constexpr qint64 kClipMargin = 2;
// Outlines beyond the engine's range are first cut to this many pixels
// around the window.
constexpr double kPlainReach = 1 << 20;
// Edges flatter than 1 : kFlattest are cut without keeping their crossings.
constexpr qint64 kFlattest = 2048;
// How many cells an edge that crosses the window may run beyond it before it
// is cut.
constexpr qint64 kReachCells = 65536;

i128 floorDiv(i128 a, i128 b)
{
    i128 q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

i128 ceilDiv(i128 a, i128 b)
{
    return -floorDiv(-a, b);
}

i128 floorMod(i128 a, i128 b)
{
    return a - floorDiv(a, b) * b;
}

// The multiple of kGrid nearest to num / den (den > 0).
qint64 roundToGrid(i128 num, i128 den)
{
    return qint64(floorDiv(2 * num + den * kGrid, 2 * den * kGrid) * kGrid);
}

// The least t >= 0 with (a t + b) mod m < len, or -1; 0 <= a, b < m and
// 1 <= len <= m. Euclid-like: each step swaps the roles of m and a.
i128 firstBelow(i128 a, i128 b, i128 m, i128 len)
{
    if (b < len)
        return 0;
    if (a == 0)
        return -1;
    // Keep a below m / 2, so that every step at least halves m: a t + b is
    // below len exactly where (m - a) t + (m - b) + len - 1 is.
    if (2 * a > m)
        return firstBelow(m - a, floorMod(m - b + len - 1, m), m, len);
    // (a t) mod m must lie in [lo, hi], which does not wrap around.
    const i128 lo = m - b;
    const i128 hi = lo + len - 1;
    const i128 t = ceilDiv(lo, a);
    if (a * t <= hi)
        return t;
    // a t in [lo + m y, hi + m y] for the least y >= 1 for which that range
    // holds a multiple of a.
    const i128 y = firstBelow(floorMod(-m, a), floorMod(-lo, a), a, hi - lo + 1);
    if (y < 0)
        return -1;
    return ceilDiv(lo + m * y, a);
}

// The window in fixed point: its pixels, and the pixels one further on every
// side (the guard), as half-open ranges.
struct TFrame
{
    qint64 left, top, right, bottom;
    qint64 guardLeft() const { return left - kPixel; }
    qint64 guardTop() const { return top - kPixel; }
    qint64 guardRight() const { return right + kPixel; }
    qint64 guardBottom() const { return bottom + kPixel; }
};

enum class TCut { Clear, Exact, Inexact };

// The crossings of an edge from a to b (a.y < b.y) with the row boundaries
// y = k * kPixel, k in [k0, k1]: the least fraction below and the least
// fraction above them, in 1 / dy.
struct TSlack
{
    i128 below;
    i128 above;
};

TSlack slackOf(TFixedPoint a, TFixedPoint b, qint64 k0, qint64 k1)
{
    const i128 dx = b.x - a.x;
    const i128 dy = b.y - a.y;
    i128 lowest = dy;
    i128 highest = -1;
    for (qint64 k = k0; k <= k1; ++k) {
        const i128 f = floorMod(i128(a.x) * dy + (i128(k) * kPixel - a.y) * dx, dy);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    return {lowest, dy - highest};
}

// A grid point on one of the grid rows y = 4 j, j in [jFrom, jTo], whose
// horizontal distance from the line a-b, in 1 / dy, lies in
// [-slack.below, slack.above): the one on the highest such row if `lastRow`,
// else on the lowest. False if there is none.
bool nearPoint(TFixedPoint a, TFixedPoint b, const TSlack &slack, i128 jFrom, i128 jTo, bool lastRow,
               TFixedPoint &point)
{
    if (jFrom > jTo)
        return false;
    const i128 dx = b.x - a.x;
    const i128 dy = b.y - a.y;
    const i128 m = kGrid * dy;
    const i128 len = slack.below + slack.above;
    // Row j is on the line at x = N_j / dy, N_j = a.x dy + (4 j - a.y) dx; a
    // grid x fits where a multiple of m lies in [N_j - below, N_j + above),
    // that is where (N_j + above - 1) mod m < len.
    const i128 step = kGrid * dx;
    const i128 base = i128(a.x) * dy - i128(a.y) * dx + slack.above - 1;
    const i128 j0 = lastRow ? jTo : jFrom;
    const i128 t = firstBelow(floorMod(lastRow ? -step : step, m), floorMod(base + step * j0, m), m, len);
    if (t < 0 || t > jTo - jFrom)
        return false;
    const i128 j = lastRow ? jTo - t : jFrom + t;
    const i128 v = base + step * j;
    point = {qint64((v - floorMod(v, m)) / dy), qint64(j * kGrid)};
    return true;
}

// Whether the line c1-c2 crosses every row boundary k * kPixel, k in
// [k0, k1], at the same 1/256 pixel as the line a-b (a.y < b.y, c1.y < c2.y).
bool sameCrossings(TFixedPoint a, TFixedPoint b, TFixedPoint c1, TFixedPoint c2, qint64 k0, qint64 k1)
{
    const i128 dx = b.x - a.x, dy = b.y - a.y;
    const i128 ex = c2.x - c1.x, ey = c2.y - c1.y;
    for (qint64 k = k0; k <= k1; ++k) {
        const i128 y = i128(k) * kPixel;
        if (floorDiv(i128(a.x) * dy + (y - a.y) * dx, dy) != floorDiv(i128(c1.x) * ey + (y - c1.y) * ex, ey))
            return false;
    }
    return true;
}

// Looks at one edge p-q. Clear: it stays clear of the window and its guard,
// so any cut far enough away keeps the window's pixels. Exact: it crosses the
// window (or its guard), and c1-c2 (in the direction p-q; c1 == p or c2 == q
// where the edge is not to be cut) is a replacement that ends near the window
// and crosses the same cells. Inexact: it crosses the window but is too flat
// to be replaced so, or no replacement ends near enough.
TCut cutEdge(TFixedPoint p, TFixedPoint q, const TFrame &f, TFixedPoint &c1, TFixedPoint &c2)
{
    if (p.x == q.x || p.y == q.y)
        return TCut::Clear; // axis-parallel edges keep their line when cut
    const bool down = p.y < q.y;
    const TFixedPoint a = down ? p : q;
    const TFixedPoint b = down ? q : p;
    const qint64 dx = b.x - a.x;
    const qint64 dy = b.y - a.y;

    // The band of rows of the guarded window in which the edge comes within
    // a pixel of the guarded window's columns (a generous estimate).
    const double ys = double(std::max(a.y, f.guardTop()));
    const double ye = double(std::min(b.y, f.guardBottom()));
    if (ys > ye)
        return TCut::Clear;
    const double xlo = double(f.guardLeft() - kPixel);
    const double xhi = double(f.guardRight() + kPixel);
    const double slope = double(dy) / double(dx);
    double y1 = a.y + (xlo - a.x) * slope;
    double y2 = a.y + (xhi - a.x) * slope;
    if (y1 > y2)
        std::swap(y1, y2);
    y1 = std::max(ys, y1 - kPixel);
    y2 = std::min(ye, y2 + kPixel);
    if (!(y1 <= y2))
        return TCut::Clear;
    if (std::abs(dx) > kFlattest * dy)
        return TCut::Inexact;
    const qint64 firstRow = std::max(qint64(std::floor(y1 / kPixel)), f.guardTop() / kPixel);
    const qint64 lastRow = std::min(qint64(std::floor(y2 / kPixel)), f.guardBottom() / kPixel - 1);
    if (firstRow > lastRow)
        return TCut::Clear; // it only touches the guard's lower edge
    const qint64 bandTop = firstRow * kPixel;
    const qint64 bandBottom = (lastRow + 1) * kPixel;

    // The replacement crosses every row boundary of the band that the edge
    // crosses at the same 1/256 pixel, so it covers the same cells. Its ends
    // lie beyond the band, on grid points near enough to the edge's line.
    const qint64 k0 = std::max(firstRow, qint64(floorDiv(a.y, kPixel)) + 1);
    const qint64 k1 = std::min(lastRow + 1, qint64(ceilDiv(b.y, kPixel)) - 1);
    TFixedPoint from = a;
    TFixedPoint to = b;
    if (k0 <= k1 && (a.y < bandTop || b.y > bandBottom)) {
        const TSlack slack = slackOf(a, b, k0, k1);
        // Look no further than keeps the replacement short, in cells; an end
        // that near is kept as it is.
        const qint64 reach = kPixel * std::max<qint64>(4, kReachCells * dy / (dy + std::abs(dx)));
        if (a.y < bandTop &&
            !nearPoint(a, b, slack, std::max(a.y + kGrid, bandTop - reach) / kGrid, bandTop / kGrid, true, from) &&
            a.y < bandTop - reach)
            return TCut::Inexact;
        if (b.y > bandBottom &&
            !nearPoint(a, b, slack, bandBottom / kGrid, std::min(b.y - kGrid, bandBottom + reach) / kGrid, false, to) &&
            b.y > bandBottom + reach)
            return TCut::Inexact;
        if (!sameCrossings(a, b, from, to, k0, k1))
            return TCut::Inexact;
    }
    c1 = down ? from : to;
    c2 = down ? to : from;
    return TCut::Exact;
}

struct TBox
{
    qint64 left, top, right, bottom; // inclusive

    void include(TFixedPoint p)
    {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
};

// One pass of Sutherland-Hodgman against the half plane on the inner side of
// a box edge; `side` 0..3 for left, top, right, bottom. Cut points are
// rounded to the vertex grid.
TFixedPolygon clipSide(const TFixedPolygon &in, const TBox &box, int side)
{
    auto inside = [&](TFixedPoint p) {
        switch (side) {
        case 0:
            return p.x >= box.left;
        case 1:
            return p.y >= box.top;
        case 2:
            return p.x <= box.right;
        default:
            return p.y <= box.bottom;
        }
    };
    auto cut = [&](TFixedPoint p, TFixedPoint q) {
        const bool vertical = side == 0 || side == 2;
        const qint64 at = side == 0 ? box.left : side == 1 ? box.top : side == 2 ? box.right : box.bottom;
        const i128 den = vertical ? q.x - p.x : q.y - p.y;
        const i128 num =
            vertical ? i128(p.y) * den + (at - p.x) * i128(q.y - p.y) : i128(p.x) * den + (at - p.y) * i128(q.x - p.x);
        const qint64 other = den > 0 ? roundToGrid(num, den) : roundToGrid(-num, -den);
        return vertical ? TFixedPoint{at, other} : TFixedPoint{other, at};
    };
    TFixedPolygon out;
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TFixedPoint p = in[i];
        const TFixedPoint q = in[(i + 1) % n];
        const bool pIn = inside(p);
        const bool qIn = inside(q);
        if (pIn)
            out.append(p);
        if (pIn != qIn)
            out.append(cut(p, q));
    }
    return out;
}

// Where a fixed-point vertex lies in the painter's coordinates; mapped to the
// device and rounded again, it gives the same vertex.
QPointF toPainter(TFixedPoint p, const QTransform &fromDevice)
{
    return fromDevice.map(QPointF(double(p.x) / kPixel, double(p.y) / kPixel));
}

// Sutherland-Hodgman in floating point, for outlines beyond the raster
// engine's range, whose pixels it does not keep either.
QPolygonF cutPlainly(const QPolygonF &polygon, const QRectF &box)
{
    QPolygonF in = polygon;
    for (int side = 0; side < 4 && !in.isEmpty(); ++side) {
        auto inside = [&](QPointF p) {
            switch (side) {
            case 0:
                return p.x() >= box.left();
            case 1:
                return p.y() >= box.top();
            case 2:
                return p.x() <= box.right();
            default:
                return p.y() <= box.bottom();
            }
        };
        auto cut = [&](QPointF p, QPointF q) {
            if (side == 0 || side == 2) {
                const double x = side == 0 ? box.left() : box.right();
                return QPointF(x, p.y() + (x - p.x()) * ((q.y() - p.y()) / (q.x() - p.x())));
            }
            const double y = side == 1 ? box.top() : box.bottom();
            return QPointF(p.x() + (y - p.y()) * ((q.x() - p.x()) / (q.y() - p.y())), y);
        };
        QPolygonF out;
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF p = in[i];
            const QPointF q = in[(i + 1) % in.size()];
            if (inside(p))
                out.append(p);
            if (inside(p) != inside(q))
                out.append(cut(p, q));
        }
        in = out;
    }
    return in;
}

// QBezier's subdivision, as the raster engine flattens curves with it.
struct TCubic
{
    double x1, y1, x2, y2, x3, y3, x4, y4;

    void split(TCubic &first, TCubic &second) const
    {
        double c = (x2 + x3) * .5;
        first.x2 = (x1 + x2) * .5;
        second.x3 = (x3 + x4) * .5;
        first.x1 = x1;
        second.x4 = x4;
        first.x3 = (first.x2 + c) * .5;
        second.x2 = (second.x3 + c) * .5;
        first.x4 = second.x1 = (first.x3 + second.x2) * .5;

        c = (y2 + y3) * .5;
        first.y2 = (y1 + y2) * .5;
        second.y3 = (y3 + y4) * .5;
        first.y1 = y1;
        second.y4 = y4;
        first.y3 = (first.y2 + c) * .5;
        second.y2 = (second.y3 + c) * .5;
        first.y4 = second.y1 = (first.y3 + second.y2) * .5;
    }

    QRectF bounds() const
    {
        const auto [xmin, xmax] = std::minmax({x1, x2, x3, x4});
        const auto [ymin, ymax] = std::minmax({y1, y2, y3, y4});
        return QRectF(xmin, ymin, xmax - xmin, ymax - ymin);
    }

    // The end points of the straight pieces the curve is drawn as.
    void flatten(QPolygonF &polygon, double threshold) const
    {
        TCubic beziers[10];
        int levels[10];
        beziers[0] = *this;
        levels[0] = 9;
        int top = 0;
        while (top >= 0) {
            TCubic *b = &beziers[top];
            const double y4y1 = b->y4 - b->y1;
            const double x4x1 = b->x4 - b->x1;
            double l = qAbs(x4x1) + qAbs(y4y1);
            double d;
            if (l > 1.) {
                d = qAbs((x4x1) * (b->y1 - b->y2) - (y4y1) * (b->x1 - b->x2)) +
                    qAbs((x4x1) * (b->y1 - b->y3) - (y4y1) * (b->x1 - b->x3));
            } else {
                d = qAbs(b->x1 - b->x2) + qAbs(b->y1 - b->y2) + qAbs(b->x1 - b->x3) + qAbs(b->y1 - b->y3);
                l = 1.;
            }
            if (d < threshold * l || levels[top] == 0) {
                polygon.append(QPointF(b->x4, b->y4));
                --top;
            } else {
                TCubic first, second;
                b->split(first, second);
                b[1] = first;
                b[0] = second;
                levels[top + 1] = --levels[top];
                ++top;
            }
        }
    }
};

} // namespace

TFixedPoint ToFixed(QPointF devicePoint)
{
    return {kGrid * qRound(devicePoint.x() * 64), kGrid * qRound(devicePoint.y() * 64)};
}

TFixedPolygon ClipOutline(const TFixedPolygon &outline, const QRect &window)
{
    const TFrame frame{window.left() * kPixel, window.top() * kPixel, (window.right() + 1) * kPixel,
                       (window.bottom() + 1) * kPixel};
    TBox box{frame.left - kClipMargin * kPixel, frame.top - kClipMargin * kPixel, frame.right + kClipMargin * kPixel,
             frame.bottom + kClipMargin * kPixel};

    // Replace every edge that crosses the window by one that crosses it on
    // the same cells and ends near it; widen the clip box to hold these.
    TFixedPolygon replaced;
    replaced.reserve(outline.size() * 3);
    const qsizetype n = outline.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TFixedPoint p = outline[i];
        const TFixedPoint q = outline[(i + 1) % n];
        replaced.append(p);
        TFixedPoint c1, c2;
        if (cutEdge(p, q, frame, c1, c2) != TCut::Exact)
            continue;
        box.include(c1);
        box.include(c2);
        if (c1 != p)
            replaced.append(c1);
        if (c2 != q)
            replaced.append(c2);
    }

    // Clip everything else to the box: the parts cut away lie outside the
    // window and its guard, so the window's pixels keep their coverage.
    TFixedPolygon clipped = replaced;
    for (int side = 0; side < 4 && !clipped.isEmpty(); ++side)
        clipped = clipSide(clipped, box, side);
    clipped.erase(std::unique(clipped.begin(), clipped.end()), clipped.end());
    return clipped;
}

QList<QPolygonF> PolygonsOfPath(const QPainterPath &path)
{
    QList<QPolygonF> polygons;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || polygons.isEmpty())
            polygons.append(QPolygonF());
        polygons.last().append(QPointF(e.x, e.y));
    }
    return polygons;
}

bool FixedOutline(const QList<QPolygonF> &polygons, const QTransform &toDevice, const QRect &window,
                  QList<TFixedPolygon> &outline)
{
    outline.clear();
    for (const QPolygonF &polygon : polygons) {
        QPolygonF device;
        device.reserve(polygon.size());
        for (const QPointF &p : polygon) {
            const QPointF d = toDevice.map(p);
            if (!std::isfinite(d.x()) || !std::isfinite(d.y()))
                return false;
            device.append(d);
        }
        // As far as the engine cuts outlines itself.
        const QRectF bounds = device.boundingRect();
        if (bounds.left() < -kRasterLimit || bounds.right() > kRasterLimit || bounds.top() < -kRasterLimit ||
            bounds.bottom() > kRasterLimit || bounds.width() > kRasterLimit || bounds.height() > kRasterLimit)
            device = cutPlainly(device, QRectF(window).adjusted(-kPlainReach, -kPlainReach, kPlainReach, kPlainReach));
        if (device.size() < 2)
            continue;
        TFixedPolygon fixed;
        fixed.reserve(device.size());
        for (const QPointF &d : device)
            fixed.append(ToFixed(d));
        outline.append(fixed);
    }
    return true;
}

QPolygonF FlattenedEllipse(const QRectF &rect, const QTransform &toDevice, const QRect &deviceRect)
{
    QPainterPath ellipse;
    ellipse.addEllipse(rect);
    double scale = 1.0;
    if (toDevice.type() == QTransform::TxScale)
        scale = std::max(qAbs(toDevice.m11()), qAbs(toDevice.m22()));
    const double threshold = scale == 0 ? 0.25 : 0.25 / scale;
    const QRectF clip(deviceRect);

    QPolygonF polygon;
    for (int i = 0; i < ellipse.elementCount(); ++i) {
        const QPainterPath::Element e = ellipse.elementAt(i);
        if (e.type != QPainterPath::CurveToElement) {
            polygon.append(QPointF(e.x, e.y));
            continue;
        }
        const QPainterPath::Element c2 = ellipse.elementAt(i + 1);
        const QPainterPath::Element end = ellipse.elementAt(i + 2);
        i += 2;
        const QPointF start = polygon.last();
        const TCubic curve{start.x(), start.y(), e.x, e.y, c2.x, c2.y, end.x, end.y};
        // A curve wholly outside the image is drawn as its chord.
        bool outside = false;
        if (!clip.contains(toDevice.map(QPointF(end.x, end.y))))
            outside = !toDevice.mapRect(curve.bounds()).intersects(clip);
        if (outside)
            polygon.append(QPointF(end.x, end.y));
        else
            curve.flatten(polygon, threshold);
    }
    return polygon;
}

QPainterPath PathOfOutline(const QList<TFixedPolygon> &outline, const QTransform &toDevice)
{
    const QTransform fromDevice = toDevice.inverted();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const TFixedPolygon &polygon : outline) {
        if (polygon.size() < 2)
            continue;
        path.moveTo(toPainter(polygon.first(), fromDevice));
        for (qsizetype i = 1; i < polygon.size(); ++i)
            path.lineTo(toPainter(polygon[i], fromDevice));
        path.closeSubpath();
    }
    return path;
}

bool OutlineNear(const QList<TFixedPolygon> &outline, const QRect &window, int margin)
{
    const qint64 left = qint64(window.left() - margin) * kPixel;
    const qint64 top = qint64(window.top() - margin) * kPixel;
    const qint64 right = qint64(window.right() + 1 + margin) * kPixel;
    const qint64 bottom = qint64(window.bottom() + 1 + margin) * kPixel;
    for (const TFixedPolygon &polygon : outline)
        for (const TFixedPoint &p : polygon)
            if (p.x < left || p.x > right || p.y < top || p.y > bottom)
                return false;
    return true;
}

} // namespace SegmentDrawing
