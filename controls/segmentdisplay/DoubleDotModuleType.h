#pragma once
// The colon (module code ":").

#include "controls/segmentdisplay/ModuleTypes.h"

/// Where the two dots of a colon go, in module pixels (not shifted by the
/// margin).
struct TColonDots
{
    float LowerX = 0.0f;
    float LowerY = 0.0f;
    float UpperX = 0.0f;
    float UpperY = 0.0f;
    float Size = 0.0f; ///< the diameter of both
};

/// Two round dots one above the other. Its width follows the segment width,
/// not the module ratio.
class TDoubleDotModuleType : public TBitmapModuleType
{
public:
    using TBitmapModuleType::TBitmapModuleType;

    /// The dots one and a half segment widths below and above the middle,
    /// half a segment width from the left edge, sheared by the tilt (also a
    /// negative one).
    static TColonDots DotsOf(const TModuleMetrics &metrics);

    QString GetModuleCode() const override { return QStringLiteral(":"); }
    /// Just wide enough for the upper dot, which the tilt moves furthest right.
    int CalcWidth(int height) const override;
    /// Also places the dots.
    void SetSize(const QSize &size) override;
    /// ":" lights both dots; a space shows them unlit (while DarkVisible); any
    /// other character shows nothing.
    bool DrawSymbol(char ch) override;

    /// The dots of the last SetSize.
    const TColonDots &Dots() const { return m_dots; }

protected:
    void DrawFace() override;

private:
    // The face: both dots lit, or both unlit.
    static constexpr quint32 kLit = 1;
    static constexpr quint32 kUnlit = 2;

    void drawDots(TGraphicsColor color);

    TColonDots m_dots;
};
