#pragma once
// The seven-segment digit with a decimal point (module code "8.").

#include "controls/segmentdisplay/SevenSegmentModuleType.h"

/// Where the decimal point goes, in module pixels (not shifted by the margin).
struct TDecimalPoint
{
    float X = 0.0f;
    float Y = 0.0f;
    float Size = 0.0f; ///< the diameter
};

/// A digit with a round point at its lower right. A "." or "," lights the
/// point and asks for the character to its left, which the same module shows
/// as its digit.
class T7SegDotModuleType : public T7SegModuleType
{
public:
    using T7SegModuleType::T7SegModuleType;

    /// The point a quarter segment right of the digit, level with the middle
    /// of the bottom segment, sheared by the tilt (also a negative one).
    static TDecimalPoint PointOf(const TModuleMetrics &metrics);

    QString GetModuleCode() const override { return QStringLiteral("8."); }
    /// The digit's width, or more when the point reaches further right.
    int CalcWidth(int height) const override;
    /// Also places the point.
    void SetSize(const QSize &size) override;
    /// Starts a new module; a point still waiting for its digit is dropped.
    void Clear() override;
    /// True only right after "." or "," has lit the point.
    bool DrawSymbol(char ch) override;

    bool PointPending() const { return m_pointPending; }
    /// The point of the last SetSize.
    const TDecimalPoint &Point() const { return m_point; }

protected:
    void DrawFace() override;

private:
    // The face: the digit's, and the point lit before it or unlit after it.
    static constexpr quint32 kPointLit = 1u << 9;
    static constexpr quint32 kPointUnlit = 1u << 10;

    bool m_pointPending = false;
    TDecimalPoint m_point;
};
