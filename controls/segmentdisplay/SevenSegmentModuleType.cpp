#include "controls/SevenSegmentModuleType.h"

#include "controls/SegmentDisplay.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using SegmentDrawing::TRadialGradient;

namespace {

// Lit segments of "0" to "9" and of "A" to "F" (b and d in lower case).
constexpr std::uint32_t kDigitMasks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr std::uint32_t kLetterMasks[6] = {0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};

constexpr TSegment kAllSegments[7] = {SegA, SegB, SegC, SegD, SegE, SegF, SegG};

bool isHorizontal(TSegment s) { return s == SegA || s == SegD || s == SegG; }

} // namespace

std::span<const TPointF> T7SegModuleType::SegmentPoints(TSegment s) const
{
    const TOutline &o = m_segmentPoints[s];
    return {o.Points.data(), size_t(o.Count)};
}

bool T7SegModuleType::SegmentsOfCharacter(char ACh, TSegments &segments)
{
    if (ACh >= '0' && ACh <= '9')
        segments = TSegments::FromMask(kDigitMasks[ACh - '0']);
    else if (ACh >= 'A' && ACh <= 'F')
        segments = TSegments::FromMask(kLetterMasks[ACh - 'A']);
    else
        return false;
    return true;
}

int T7SegModuleType::CalcWidth(int AHeight)
{
    const int width = TBitmapModuleType::CalcWidth(AHeight);

    const float H = m_innerHeight;
    const float W = m_innerWidth;
    const float S = m_segmentWidth;
    const float Sl = m_slitWidth;
    const float Ed = m_edgeWidth;
    m_edgeDiagonal = float(double(m_edgeWidth) / 1.4142135623730951);
    m_slitDiagonal = float(double(m_slitWidth) / 1.4142135623730951);
    const float e = m_edgeDiagonal;
    const float s = m_slitDiagonal;

    switch (m_design->Style()) {
    case ssBlock:
        calcBlock(H, W, S, Sl, Ed, e, s);
        break;
    case ss80th:
        calc80th(H, W, S, Sl, Ed, e, s);
        break;
    case ssClassic:
    default:
        calcClassic(H, W, S, Sl, Ed, e, s);
        break;
    }

    m_segmentCenters[SegA] = {W * 0.5f, S * 0.5f};
    m_segmentCenters[SegB] = {W - S * 0.5f, H * 0.25f};
    m_segmentCenters[SegC] = {W - S * 0.5f, (3.0f * H) * 0.25f};
    m_segmentCenters[SegD] = {W * 0.5f, H - S * 0.5f};
    m_segmentCenters[SegE] = {S * 0.5f, (3.0f * H) * 0.25f};
    m_segmentCenters[SegF] = {S * 0.5f, H * 0.25f};
    m_segmentCenters[SegG] = {W * 0.5f, H * 0.5f};

    // Shear the digit: the bottom line stays, the top moves right by TiltOffset.
    const float t = m_tilt;
    if (t > 0.0f) {
        auto shear = [H, t](TPointF &p) { p.x = (H - p.y) * t + p.x; };
        for (TOutline &o : m_segmentPoints)
            for (int i = 0; i < o.Count; ++i)
                shear(o.Points[i]);
        for (TPointF &c : m_segmentCenters)
            shear(c);
    }

    // Both parts saturate at the limits of int for absurd designs; so does their sum.
    const qint64 total = qint64(width) + DisplayControls::Round(m_tiltOffset);
    return int(std::clamp<qint64>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Mitred segments: outer corners cut along 45 degrees, neighbours meeting
// along the diagonals with the slit s on each side, inner ends pointed.
void T7SegModuleType::calcClassic(float H, float W, float S, float, float, float e, float s)
{
    for (TOutline &o : m_segmentPoints)
        o.Count = 6;
    auto &A = m_segmentPoints[SegA].Points;
    auto &B = m_segmentPoints[SegB].Points;
    auto &C = m_segmentPoints[SegC].Points;
    auto &D = m_segmentPoints[SegD].Points;
    auto &E = m_segmentPoints[SegE].Points;
    auto &F = m_segmentPoints[SegF].Points;
    auto &G = m_segmentPoints[SegG].Points;
    auto mirrorX = [W](TPointF p) { return TPointF{W - p.x, p.y}; };
    auto mirrorY = [H](TPointF p) { return TPointF{p.x, H - p.y}; };

    A = {{{S + s, S},
          {W - S - s, S},
          {W - (e + s) * 0.5f, (e - s) * 0.5f},
          {W - e, 0.0f},
          {e, 0.0f},
          {(e + s) * 0.5f, (e - s) * 0.5f}}};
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
    B = {{mirrorX(F[1]), mirrorX(F[0]), mirrorX(F[5]), mirrorX(F[4]), mirrorX(F[3]), mirrorX(F[2])}};
    C = {{mirrorY(B[1]), mirrorY(B[2]), mirrorY(B[3]), mirrorY(B[4]), mirrorY(B[5]), mirrorY(B[0])}};
    D = {{mirrorY(A[1]), mirrorY(A[0]), mirrorY(A[5]), mirrorY(A[4]), mirrorY(A[3]), mirrorY(A[2])}};
    E = {{mirrorY(F[1]), mirrorY(F[0]), mirrorY(F[5]), mirrorY(F[4]), mirrorY(F[3]), mirrorY(F[2])}};

    m_horzSegmentLength = A[2].x - A[5].x;
    m_vertSegmentLength = F[5].y - F[2].y;
}

// Plain bars: the vertical ones run the height of their half, shortened by
// half the edge at the outer end and half the slit at the middle; the
// horizontal ones sit between them, s away on each side.
void T7SegModuleType::calcBlock(float H, float W, float S, float Sl, float Ed, float, float s)
{
    for (TOutline &o : m_segmentPoints)
        o.Count = 4;
    auto &A = m_segmentPoints[SegA].Points;
    auto &B = m_segmentPoints[SegB].Points;
    auto &C = m_segmentPoints[SegC].Points;
    auto &D = m_segmentPoints[SegD].Points;
    auto &E = m_segmentPoints[SegE].Points;
    auto &F = m_segmentPoints[SegF].Points;
    auto &G = m_segmentPoints[SegG].Points;
    auto mirrorX = [W](TPointF p) { return TPointF{W - p.x, p.y}; };
    auto mirrorY = [H](TPointF p) { return TPointF{p.x, H - p.y}; };

    A = {{{W - S - s, S}, {W - S - s, 0.0f}, {S + s, 0.0f}, {S + s, S}}};
    F = {{{S, (H - Sl) * 0.5f}, {S, Ed * 0.5f}, {0.0f, Ed * 0.5f}, {0.0f, (H - Sl) * 0.5f}}};
    G = {{{W - S - s, (H + S) * 0.5f}, {W - S - s, (H - S) * 0.5f}, {S + s, (H - S) * 0.5f}, {S + s, (H + S) * 0.5f}}};
    B = {{mirrorX(F[3]), mirrorX(F[2]), mirrorX(F[1]), mirrorX(F[0])}};
    C = {{mirrorY(B[1]), mirrorY(B[0]), mirrorY(B[3]), mirrorY(B[2])}};
    D = {{mirrorY(A[1]), mirrorY(A[0]), mirrorY(A[3]), mirrorY(A[2])}};
    E = {{mirrorY(F[1]), mirrorY(F[0]), mirrorY(F[3]), mirrorY(F[2])}};

    m_horzSegmentLength = A[0].x - A[3].x;
    m_vertSegmentLength = F[0].y - F[1].y;
}

// Bars with rounded outer corners: the vertical segments carry a cubic curve
// from P2 to P5 with the control points P3 and P4.
void T7SegModuleType::calc80th(float H, float W, float S, float, float, float e, float s)
{
    for (TSegment seg : kAllSegments)
        m_segmentPoints[seg].Count = isHorizontal(seg) ? 4 : 7;
    auto &A = m_segmentPoints[SegA].Points;
    auto &B = m_segmentPoints[SegB].Points;
    auto &C = m_segmentPoints[SegC].Points;
    auto &D = m_segmentPoints[SegD].Points;
    auto &E = m_segmentPoints[SegE].Points;
    auto &F = m_segmentPoints[SegF].Points;
    auto &G = m_segmentPoints[SegG].Points;
    auto mirrorX = [W](TPointF p) { return TPointF{W - p.x, p.y}; };
    auto mirrorY = [H](TPointF p) { return TPointF{p.x, H - p.y}; };

    A = {{{W - S - s, S}, {W - S - s, 0.0f}, {S + s, 0.0f}, {S + s, S}}};
    D = {{{W - S - s, H - S}, {W - S - s, H}, {S + s, H}, {S + s, H - S}}};
    G = {{{W - S - s, (H + S) * 0.5f}, {W - S - s, (H - S) * 0.5f}, {S + s, (H - S) * 0.5f}, {S + s, (H + S) * 0.5f}}};
    F = {{{S, (H - s) * 0.5f},
          {S, 0.0f},
          {e * 0.5f, 0.0f},
          {e * 0.25f, 0.0f},
          {0.0f, e * 0.25f},
          {0.0f, e * 0.5f},
          {0.0f, (H - s) * 0.5f}}};
    for (int k = 0; k < 7; ++k) {
        B[k] = mirrorX(F[k]);
        C[k] = mirrorY(B[k]);
        E[k] = mirrorY(F[k]);
    }

    m_horzSegmentLength = A[0].x - A[3].x;
    m_vertSegmentLength = F[0].y - F[1].y;
}

bool T7SegModuleType::DrawSymbol(char ACh)
{
    DrawDigit(ACh);
    return false;
}

void T7SegModuleType::DrawDigit(char ACh)
{
    // One glow gradient per character, shared by its segments.
    std::optional<TRadialGradient> glow;
    if (m_design->InnerGlow() && !m_bitmap.IsEmpty())
        glow.emplace(m_design->BrightColor(), m_design->BackgroundColor(), QPointF(1.2, 1.2));

    const unsigned char code = static_cast<unsigned char>(ACh);
    TSegments lit;
    if (code < 32) {
        return;
    } else if (ACh == ' ') {
        drawSegments({}, nullptr);
    } else if (ACh == '-') {
        drawSegments({SegG}, glow ? &*glow : nullptr);
    } else if (SegmentsOfCharacter(ACh, lit)) {
        drawSegments(lit, glow ? &*glow : nullptr);
    } else if (ACh == '?') {
        if (m_display && m_display->QueryDrawSegments(lit))
            drawSegments(lit, glow ? &*glow : nullptr);
    }
}

void T7SegModuleType::drawSegments(TSegments lit, const TRadialGradient *glow)
{
    for (TSegment s : kAllSegments)
        if (lit.Contains(s))
            drawSegment(s, m_design->BrightColor(), glow);
    if (m_design->DarkVisible()) {
        for (TSegment s : kAllSegments)
            if (!lit.Contains(s))
                drawSegment(s, m_design->DarkColor(), nullptr);
    }
}

void T7SegModuleType::drawSegment(TSegment segment, TGraphicsColor color, const TRadialGradient *glow)
{
    if (m_bitmap.IsEmpty())
        return;
    const TOutline &o = m_segmentPoints[segment];
    for (int i = 0; i < o.Count; ++i)
        if (!std::isfinite(o.Points[i].x) || !std::isfinite(o.Points[i].y))
            return;

    const auto &P = o.Points;
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
    m_path.moveTo(P[0].ToQPointF());
    if (o.Count == 7) {
        m_path.lineTo(P[1].ToQPointF());
        m_path.lineTo(P[2].ToQPointF());
        SegmentDrawing::AddCubic(m_path, P[3].ToQPointF(), P[4].ToQPointF(), P[5].ToQPointF(), 0.1);
        m_path.lineTo(P[6].ToQPointF());
    } else {
        for (int i = 1; i < o.Count; ++i)
            m_path.lineTo(P[i].ToQPointF());
    }
    m_path.closeSubpath();

    if (glow && color != m_design->DarkColor()) {
        const TPointF c = m_segmentCenters[segment];
        QTransform toBitmap;
        if (isHorizontal(segment)) {
            toBitmap = QTransform::fromScale(2.0f * m_horzSegmentLength, 2.0f * m_segmentWidth);
        } else {
            // Lean the glow with the sheared segment (clockwise on screen).
            const double angle = std::atan(double(m_tiltOffset / m_innerHeight));
            toBitmap = QTransform::fromScale(2.0f * m_segmentWidth, 2.0f * m_vertSegmentLength)
                       * QTransform().rotateRadians(angle);
        }
        toBitmap *= QTransform::fromTranslate(c.x, c.y);
        m_bitmap.FillPath(m_path, m_margin, m_margin, *glow, toBitmap);
    } else {
        m_bitmap.FillPath(m_path, m_margin, m_margin, color);
    }
}
