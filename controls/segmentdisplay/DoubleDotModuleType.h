#pragma once
// The colon (module code ":").

#include "controls/ModuleTypes.h"

/// Two round dots one above the other. Its width follows the segment width,
/// not the module ratio.
class TDoubleDotModuleType : public TBitmapModuleType
{
public:
    using TBitmapModuleType::TBitmapModuleType;

    QString GetModuleCode() const override { return QStringLiteral(":"); }
    /// Just wide enough for the upper dot, which the tilt moves furthest right.
    int CalcWidth(int AHeight) override;
    /// ":" lights both dots; a space shows them unlit (while DarkVisible); any
    /// other character shows nothing.
    bool DrawSymbol(char ACh) override;

    float LowerDotX() const { return m_lowerDotX; }
    float LowerDotY() const { return m_lowerDotY; }
    float UpperDotX() const { return m_upperDotX; }
    float UpperDotY() const { return m_upperDotY; }
    float DotSize() const { return m_dotSize; }

private:
    void drawDots(TGraphicsColor color);

    float m_lowerDotX = 0.0f;
    float m_lowerDotY = 0.0f;
    float m_upperDotX = 0.0f;
    float m_upperDotY = 0.0f;
    float m_dotSize = 0.0f;
};
