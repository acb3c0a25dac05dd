#pragma once
// The seven-segment digit (module code "8").

#include "controls/ModuleTypes.h"
#include "controls/SegmentTypes.h"

#include <QPainterPath>
#include <array>
#include <span>

class TSegmentDisplay;

namespace SegmentDrawing {
class TRadialGradient;
}

/// Draws "0" to "9" and "A" to "F" as seven-segment patterns, "-" as the middle
/// segment, a space as all segments unlit, and "?" as the segments the
/// display's OnDrawSegments returns. Any other character shows nothing.
class T7SegModuleType : public TBitmapModuleType
{
public:
    using TBitmapModuleType::TBitmapModuleType;

    /// The display asked for the segments of "?"; null until it is set.
    TSegmentDisplay *Display() const { return m_display; }
    void SetDisplay(TSegmentDisplay *ADisplay) { m_display = ADisplay; }

    QString GetModuleCode() const override { return QStringLiteral("8"); }
    /// The module-ratio width plus the room of the tilt; computes the outline
    /// of every segment for the current design.
    int CalcWidth(int AHeight) override;
    /// Draws the character; a plain digit never takes a second one.
    bool DrawSymbol(char ACh) override;

    float EdgeDiagonal() const { return m_edgeDiagonal; }
    float SlitDiagonal() const { return m_slitDiagonal; }
    /// The closed outline of a segment in drawing coordinates.
    std::span<const TPointF> SegmentPoints(TSegment s) const;
    TPointF SegmentCenter(TSegment s) const { return m_segmentCenters[s]; }

    /// The segments lit for a digit "0" to "9" or a letter "A" to "F";
    /// false for any other character.
    static bool SegmentsOfCharacter(char ACh, TSegments &segments);

protected:
    /// Draws the character as a plain digit does.
    void DrawDigit(char ACh);

private:
    struct TOutline
    {
        std::array<TPointF, 7> Points;
        int Count = 0;
    };

    void calcClassic(float H, float W, float S, float Sl, float Ed, float e, float s);
    void calcBlock(float H, float W, float S, float Sl, float Ed, float e, float s);
    void calc80th(float H, float W, float S, float Sl, float Ed, float e, float s);
    void drawSegments(TSegments lit, const SegmentDrawing::TRadialGradient *glow);
    void drawSegment(TSegment segment, TGraphicsColor color, const SegmentDrawing::TRadialGradient *glow);

    TSegmentDisplay *m_display = nullptr;
    float m_edgeDiagonal = 0.0f;
    float m_slitDiagonal = 0.0f;
    std::array<TOutline, 7> m_segmentPoints;
    std::array<TPointF, 7> m_segmentCenters;
    QPainterPath m_path;
};
