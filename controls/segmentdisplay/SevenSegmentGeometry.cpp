/*
 * Builds the outlines and centres of a digit's seven segments for one module size and style.
 * Coordinates run over the inner drawing area, 0..InnerWidth by 0..InnerHeight. Each style
 * function writes some segments directly and mirrors them across the midlines to get the rest. The
 * constructor then shears every point by a positive tilt.
 */
#include "controls/segmentdisplay/SevenSegmentGeometry.h"

namespace {

using TOutlines = std::array<TSevenSegmentGeometry::TOutline, 7>;

constexpr TSegment kAllSegments[7] = {TSegments::SegA, TSegments::SegB, TSegments::SegC, TSegments::SegD,
                                      TSegments::SegE, TSegments::SegF, TSegments::SegG};

bool isHorizontal(TSegment s)
{
    return s == TSegments::SegA || s == TSegments::SegD || s == TSegments::SegG;
}

// Mitred segments: outer corners cut along 45 degrees, neighbours meeting
// along the diagonals with the slit s on each side, inner ends pointed.
void classic(TSevenSegmentGeometry &g, float H, float W, float S, float e, float s)
{
    for (auto &o : g.Outlines)
        o.Count = 6;
    auto &A = g.Outlines[TSegments::SegA].Points;
    auto &B = g.Outlines[TSegments::SegB].Points;
    auto &C = g.Outlines[TSegments::SegC].Points;
    auto &D = g.Outlines[TSegments::SegD].Points;
    auto &E = g.Outlines[TSegments::SegE].Points;
    auto &F = g.Outlines[TSegments::SegF].Points;
    auto &G = g.Outlines[TSegments::SegG].Points;
    auto mirrorX = [W](TFloatPoint p) { return TFloatPoint{W - p.x, p.y}; };
    auto mirrorY = [H](TFloatPoint p) { return TFloatPoint{p.x, H - p.y}; };

    // Example with H 20, W 10, S 2, e 1, s 0.5: A is (2.5,2), (7.5,2), (9.25,0.25), (9,0), (1,0),
    // (0.75,0.25).
    A = {{{S + s, S},
          {W - S - s, S},
          {W - (e + s) * 0.5f, (e - s) * 0.5f},
          {W - e, 0.0f},
          {e, 0.0f},
          {(e + s) * 0.5f, (e - s) * 0.5f}}};
    // F reaches from the top corner cut down to a pointed inner end, s above the middle at x =
    // S/2.
    F = {{{S, (H - S) * 0.5f - s},
          {S, S + s},
          {(e - s) * 0.5f, (e + s) * 0.5f},
          {0.0f, e},
          {0.0f, (H - S) * 0.5f - s},
          {S * 0.5f, H * 0.5f - s}}};
    G = {{{S + s, (H + S) * 0.5f},
          {W - S - s, (H + S) * 0.5f},
          {W - S * 0.5f - s, H * 0.5f},
          {W - S - s, (H - S) * 0.5f},
          {S + s, (H - S) * 0.5f},
          {S * 0.5f + s, H * 0.5f}}};
    // B mirrors F across x = W/2. C, D and E mirror B, A and F across y = H/2, with the points
    // reordered as listed.
    B = {{mirrorX(F[1]), mirrorX(F[0]), mirrorX(F[5]), mirrorX(F[4]), mirrorX(F[3]), mirrorX(F[2])}};
    C = {{mirrorY(B[1]), mirrorY(B[2]), mirrorY(B[3]), mirrorY(B[4]), mirrorY(B[5]), mirrorY(B[0])}};
    D = {{mirrorY(A[1]), mirrorY(A[0]), mirrorY(A[5]), mirrorY(A[4]), mirrorY(A[3]), mirrorY(A[2])}};
    E = {{mirrorY(F[1]), mirrorY(F[0]), mirrorY(F[5]), mirrorY(F[4]), mirrorY(F[3]), mirrorY(F[2])}};

    // Lengths are taken between the pointed ends. With the values above, 9.25 - 0.75 = 8.5
    // horizontally and 9.5 - 0.75 = 8.75 vertically.
    g.HorzSegmentLength = A[2].x - A[5].x;
    g.VertSegmentLength = F[5].y - F[2].y;
}

// Plain bars: the vertical ones run the height of their half, shortened by
// half the edge at the outer end and half the slit at the middle; the
// horizontal ones sit between them, s away on each side.
void block(TSevenSegmentGeometry &g, float H, float W, float S, float Sl, float Ed, float s)
{
    for (auto &o : g.Outlines)
        o.Count = 4;
    auto &A = g.Outlines[TSegments::SegA].Points;
    auto &B = g.Outlines[TSegments::SegB].Points;
    auto &C = g.Outlines[TSegments::SegC].Points;
    auto &D = g.Outlines[TSegments::SegD].Points;
    auto &E = g.Outlines[TSegments::SegE].Points;
    auto &F = g.Outlines[TSegments::SegF].Points;
    auto &G = g.Outlines[TSegments::SegG].Points;
    auto mirrorX = [W](TFloatPoint p) { return TFloatPoint{W - p.x, p.y}; };
    auto mirrorY = [H](TFloatPoint p) { return TFloatPoint{p.x, H - p.y}; };

    A = {{{W - S - s, S}, {W - S - s, 0.0f}, {S + s, 0.0f}, {S + s, S}}};
    // Block uses the full SlitWidth and EdgeWidth for the vertical bars' ends, and the diagonal s
    // only for the horizontal bars' side gaps.
    F = {{{S, (H - Sl) * 0.5f}, {S, Ed * 0.5f}, {0.0f, Ed * 0.5f}, {0.0f, (H - Sl) * 0.5f}}};
    G = {{{W - S - s, (H + S) * 0.5f}, {W - S - s, (H - S) * 0.5f}, {S + s, (H - S) * 0.5f}, {S + s, (H + S) * 0.5f}}};
    B = {{mirrorX(F[3]), mirrorX(F[2]), mirrorX(F[1]), mirrorX(F[0])}};
    C = {{mirrorY(B[1]), mirrorY(B[0]), mirrorY(B[3]), mirrorY(B[2])}};
    D = {{mirrorY(A[1]), mirrorY(A[0]), mirrorY(A[3]), mirrorY(A[2])}};
    E = {{mirrorY(F[1]), mirrorY(F[0]), mirrorY(F[3]), mirrorY(F[2])}};

    // These come to W - 2S - 2s and (H - Sl - Ed) / 2.
    g.HorzSegmentLength = A[0].x - A[3].x;
    g.VertSegmentLength = F[0].y - F[1].y;
}

// Bars with rounded outer corners: the vertical segments carry a cubic curve
// from P2 to P5 with the control points P3 and P4.
void rounded(TSevenSegmentGeometry &g, float H, float W, float S, float e, float s)
{
    // Horizontal segments are plain rectangles. Vertical ones carry 7 points for their curved
    // corner.
    for (TSegment seg : kAllSegments)
        g.Outlines[seg].Count = isHorizontal(seg) ? 4 : 7;
    auto &A = g.Outlines[TSegments::SegA].Points;
    auto &B = g.Outlines[TSegments::SegB].Points;
    auto &C = g.Outlines[TSegments::SegC].Points;
    auto &D = g.Outlines[TSegments::SegD].Points;
    auto &E = g.Outlines[TSegments::SegE].Points;
    auto &F = g.Outlines[TSegments::SegF].Points;
    auto &G = g.Outlines[TSegments::SegG].Points;
    auto mirrorX = [W](TFloatPoint p) { return TFloatPoint{W - p.x, p.y}; };
    auto mirrorY = [H](TFloatPoint p) { return TFloatPoint{p.x, H - p.y}; };

    A = {{{W - S - s, S}, {W - S - s, 0.0f}, {S + s, 0.0f}, {S + s, S}}};
    D = {{{W - S - s, H - S}, {W - S - s, H}, {S + s, H}, {S + s, H - S}}};
    G = {{{W - S - s, (H + S) * 0.5f}, {W - S - s, (H - S) * 0.5f}, {S + s, (H - S) * 0.5f}, {S + s, (H + S) * 0.5f}}};
    // F runs from y 0 down to half the slit above the middle, so the vertical bars fill the
    // corners that the horizontal bars leave free.
    F = {{{S, (H - s) * 0.5f},
          {S, 0.0f},
          {e * 0.5f, 0.0f},
          {e * 0.25f, 0.0f},
          {0.0f, e * 0.25f},
          {0.0f, e * 0.5f},
          {0.0f, (H - s) * 0.5f}}};
    // No points are reordered, so indices 2 to 5 stay the curve in B, C and E.
    for (int k = 0; k < 7; ++k) {
        B[k] = mirrorX(F[k]);
        C[k] = mirrorY(B[k]);
        E[k] = mirrorY(F[k]);
    }

    g.HorzSegmentLength = A[0].x - A[3].x;
    g.VertSegmentLength = F[0].y - F[1].y;
}

} // namespace

TSevenSegmentGeometry::TSevenSegmentGeometry(const TModuleMetrics &metrics, TSegmentStyle style)
{
    const float H = metrics.InnerHeight;
    const float W = metrics.InnerWidth;
    const float S = metrics.SegmentWidth;
    // Both diagonals are the widths divided by √2; a SlitWidth of 0.7 gives about 0.495.
    EdgeDiagonal = float(double(metrics.EdgeWidth) / 1.4142135623730951);
    SlitDiagonal = float(double(metrics.SlitWidth) / 1.4142135623730951);
    const float e = EdgeDiagonal;
    const float s = SlitDiagonal;

    switch (style) {
    case TDesign::ssBlock:
        block(*this, H, W, S, metrics.SlitWidth, metrics.EdgeWidth, s);
        break;
    case TDesign::ss80th:
        rounded(*this, H, W, S, e, s);
        break;
    case TDesign::ssClassic:
    // Any other style falls back to the classic outlines.
    default:
        classic(*this, H, W, S, e, s);
        break;
    }

    // Each centre is at mid-length of its segment and half a segment in from the outer edge.
    Centers[TSegments::SegA] = {W * 0.5f, S * 0.5f};
    Centers[TSegments::SegB] = {W - S * 0.5f, H * 0.25f};
    Centers[TSegments::SegC] = {W - S * 0.5f, (3.0f * H) * 0.25f};
    Centers[TSegments::SegD] = {W * 0.5f, H - S * 0.5f};
    Centers[TSegments::SegE] = {S * 0.5f, (3.0f * H) * 0.25f};
    Centers[TSegments::SegF] = {S * 0.5f, H * 0.25f};
    Centers[TSegments::SegG] = {W * 0.5f, H * 0.5f};

    // Shear the digit: the bottom line stays, the top moves right by TiltOffset.
    const float t = metrics.Tilt;
    // A tilt of 0 or below leaves the digit upright. With H 20 and t 0.1, a point at y 0 moves
    // right by 2, while one at y 20 stays put. The centres are sheared too, so they stay on their
    // segments.
    if (t > 0.0f) {
        auto shear = [H, t](TFloatPoint &p) { p.x = (H - p.y) * t + p.x; };
        for (TOutline &o : Outlines)
            for (int i = 0; i < o.Count; ++i)
                shear(o.Points[i]);
        for (TFloatPoint &c : Centers)
            shear(c);
    }
}
