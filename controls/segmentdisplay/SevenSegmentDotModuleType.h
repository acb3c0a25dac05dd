#pragma once
// The seven-segment digit with a decimal point (module code "8.").

#include "controls/SevenSegmentModuleType.h"

/// A digit with a round point at its lower right. A "." or "," lights the
/// point and asks for the character to its left, which the same module shows
/// as its digit.
class T7SegDotModuleType : public T7SegModuleType
{
public:
    using T7SegModuleType::T7SegModuleType;

    QString GetModuleCode() const override { return QStringLiteral("8."); }
    /// The digit's width, or more when the point reaches further right.
    int CalcWidth(int AHeight) override;
    /// True only right after "." or "," has lit the point.
    bool DrawSymbol(char ACh) override;
    /// Starts a new module; a point still waiting for its digit is dropped.
    void Clear() override;

    bool PointPending() const { return m_pointPending; }
    float PointX() const { return m_pointX; }
    float PointY() const { return m_pointY; }
    float PointSize() const { return m_pointSize; }

private:
    bool m_pointPending = false;
    float m_pointX = 0.0f;
    float m_pointY = 0.0f;
    float m_pointSize = 0.0f;
};
