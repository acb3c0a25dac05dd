/*
 * Turns characters into a set of lit segments kept in m_face with a drawn flag, then paints each
 * segment outline from the geometry built in SetSize. SetSize must run after the base class has
 * updated m_metrics, since the geometry and the glow transforms read those metrics. DrawFace fills
 * lit segments in the bright colour, with one shared glow gradient when inner glow is on, and then
 * the unlit ones in the dark colour when the design shows them. Seven-point outlines are drawn
 * with a cubic curve and the others as polygons.
 */
#include "controls/segmentdisplay/SevenSegmentModuleType.h"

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

constexpr TSegment kAllSegments[7] = {TSegments::SegA, TSegments::SegB, TSegments::SegC, TSegments::SegD,
                                      TSegments::SegE, TSegments::SegF, TSegments::SegG};

bool isHorizontal(TSegment s)
{
    return s == TSegments::SegA || s == TSegments::SegD || s == TSegments::SegG;
}

} // namespace

// Lower-case letters and every other character return false and leave segments unchanged.
bool T7SegModuleType::SegmentsOfCharacter(char ch, TSegments &segments)
{
    if (ch >= '0' && ch <= '9')
        segments = TSegments::FromMask(kDigitMasks[ch - '0']);
    else if (ch >= 'A' && ch <= 'F')
        segments = TSegments::FromMask(kLetterMasks[ch - 'A']);
    else
        return false;
    return true;
}

int T7SegModuleType::CalcWidth(int height) const
{
    const int width = TBitmapModuleType::CalcWidth(height);
    const TModuleMetrics m = MeasureModule(height, *m_design);
    // Both parts saturate at the limits of int for absurd designs; so does their sum.
    const qint64 total = qint64(width) + DisplayControls::Round(m.TiltOffset);
    return int(std::clamp<qint64>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void T7SegModuleType::SetSize(const QSize &size)
{
    TBitmapModuleType::SetSize(size);
    // This must follow the base SetSize, which refreshes m_metrics.
    m_geometry = TSevenSegmentGeometry(m_metrics, m_design->Style());
}

bool T7SegModuleType::DrawSymbol(char ch)
{
    DrawDigit(ch);
    return false;
}

void T7SegModuleType::DrawDigit(char ch)
{
    const unsigned char code = static_cast<unsigned char>(ch);
    TSegments lit;
    // Control codes leave the face without kDigitDrawn, so nothing is painted, not even dark
    // segments. The test uses the unsigned code so that bytes of 128 and above are not caught
    // here.
    if (code < 32) {
        return;
    } else if (ch == ' ') {
        // The drawn flag with no segment bits shows all segments unlit.
        m_face |= kDigitDrawn;
    } else if (ch == '-') {
        m_face |= kDigitDrawn | TSegments({TSegments::SegG}).Mask();
    } else if (SegmentsOfCharacter(ch, lit)) {
        // Masking with 0x7F keeps the bits above 6, including kDigitDrawn, from being set by a
        // segment mask.
        m_face |= kDigitDrawn | (lit.Mask() & 0x7F);
    } else if (ch == '?') {
        // Asked on every paint, whether or not the module is seen.
        if (m_display && m_display->queryDrawSegments(lit))
            m_face |= kDigitDrawn | (lit.Mask() & 0x7F);
    }
}

void T7SegModuleType::DrawFace()
{
    if (!(m_face & kDigitDrawn))
        return;
    const TSegments lit = TSegments::FromMask(m_face & 0x7F);
    // One glow gradient per character, shared by its segments.
    std::optional<TRadialGradient> glow;
    // With no lit segment no gradient is built, since only lit segments use it.
    if (m_design->InnerGlow() && !lit.IsEmpty())
        glow.emplace(m_design->BrightColor(), m_design->BackgroundColor(), QPointF(1.2, 1.2));
    drawSegments(lit, glow ? &*glow : nullptr);
}

void T7SegModuleType::drawSegments(TSegments lit, const TRadialGradient *glow)
{
    // Lit segments are filled first, then the unlit ones.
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
    const auto &o = m_geometry.Outlines[segment];
    // A non-finite coordinate, which extreme metrics can produce, skips the whole segment.
    for (int i = 0; i < o.Count; ++i)
        if (!std::isfinite(o.Points[i].x) || !std::isfinite(o.Points[i].y))
            return;

    const auto &P = o.Points;
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
    m_path.moveTo(P[0].ToQPointF());
    // The rounded outline runs P0, P1, P2, then a cubic curve to P5 through control points P3 and
    // P4, then to P6.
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

    const TModuleMetrics &m = m_metrics;
    // A lit segment whose bright colour equals the dark colour is filled plainly, without glow.
    if (glow && color != m_design->DarkColor()) {
        const TFloatPoint c = m_geometry.Centers[segment];
        QTransform toBitmap;
        if (isHorizontal(segment)) {
            // The gradient space is scaled to twice the segment's length and width and then moved
            // to its centre. QTransform products apply left to right: scale, then rotation, then
            // translation.
            toBitmap = QTransform::fromScale(2.0f * m_geometry.HorzSegmentLength, 2.0f * m.SegmentWidth);
        } else {
            // Lean the glow with the sheared segment (clockwise on screen).
            const double angle = std::atan(double(m.TiltOffset / m.InnerHeight));
            toBitmap = QTransform::fromScale(2.0f * m.SegmentWidth, 2.0f * m_geometry.VertSegmentLength) *
                QTransform().rotateRadians(angle);
        }
        toBitmap *= QTransform::fromTranslate(c.x, c.y);
        // The outline is in drawing coordinates, so the margin offsets it into the module bitmap.
        m_bitmap.FillPath(m_path, m.Margin, m.Margin, *glow, toBitmap);
    } else {
        m_bitmap.FillPath(m_path, m.Margin, m.Margin, color);
    }
}
