#pragma once
// The seven-segment digit (module code "8").

#include "controls/Segments.h"
#include "controls/segmentdisplay/ModuleTypes.h"
#include "controls/segmentdisplay/SevenSegmentGeometry.h"

#include <QPainterPath>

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
    void SetDisplay(TSegmentDisplay *display) { m_display = display; }

    QString GetModuleCode() const override { return QStringLiteral("8"); }
    /// The module-ratio width plus the room of the tilt.
    int CalcWidth(int height) const override;
    /// Also builds the outline of every segment.
    void SetSize(const QSize &size) override;
    /// Draws the character; a plain digit never takes a second one.
    bool DrawSymbol(char ch) override;

    /// The segment outlines of the last SetSize.
    const TSevenSegmentGeometry &Geometry() const { return m_geometry; }

    /// The segments lit for a digit "0" to "9" or a letter "A" to "F";
    /// false for any other character.
    static bool SegmentsOfCharacter(char ch, TSegments &segments);

protected:
    /// Takes the character as a plain digit does.
    void DrawDigit(char ch);
    void DrawFace() override;

    // The face: the lit segments (bits 0 to 6) of a drawn digit.
    static constexpr quint32 kDigitDrawn = 1u << 8;

private:
    void drawSegments(TSegments lit, const SegmentDrawing::TRadialGradient *glow);
    void drawSegment(TSegment segment, TGraphicsColor color, const SegmentDrawing::TRadialGradient *glow);

    TSegmentDisplay *m_display = nullptr;
    TSevenSegmentGeometry m_geometry;
    QPainterPath m_path;
};
