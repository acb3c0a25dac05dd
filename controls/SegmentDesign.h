#pragma once
// The look of a segment display: proportions, tilt, colours and segment shape.

#include "controls/SegmentTypes.h"
#include "core/Color.h"
#include "core/Persistent.h"

/// The design of a segment display, shared by all its modules.
///
/// Every accepted change notifies the observers (the display that owns the
/// design is one of them). A setter ignores the current value and values out
/// of its range, without an error and without a notice.
class TDesign : public TPersistent
{
    Q_OBJECT
    /// Height of a module divided by its width before tilt and point; above 0.
    Q_PROPERTY(float ModuleRatio READ ModuleRatio WRITE SetModuleRatio)
    /// Segment thickness as a fraction of the drawing height; above 0.
    Q_PROPERTY(float SegmentRatio READ SegmentRatio WRITE SetSegmentRatio)
    /// Horizontal shift per unit of height, the top leaning right; only values
    /// above 0 slant the digits.
    Q_PROPERTY(float TiltRatio READ TiltRatio WRITE SetTiltRatio)
    /// Slit between neighbouring segments as a fraction of the drawing height; 0 or more.
    Q_PROPERTY(float SlitRatio READ SlitRatio WRITE SetSlitRatio)
    /// Size of the cut or rounded segment corners as a fraction of the drawing height; 0 or more.
    Q_PROPERTY(float EdgeRatio READ EdgeRatio WRITE SetEdgeRatio)
    /// Unlit segments are drawn in DarkColor.
    Q_PROPERTY(bool DarkVisible READ DarkVisible WRITE SetDarkVisible)
    /// Lit segments glow from BrightColor in their middle towards BackgroundColor.
    Q_PROPERTY(bool InnerGlow READ InnerGlow WRITE SetInnerGlow)
    Q_PROPERTY(TGraphicsColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(TGraphicsColor BrightColor READ BrightColor WRITE SetBrightColor)
    Q_PROPERTY(TGraphicsColor DarkColor READ DarkColor WRITE SetDarkColor)
    Q_PROPERTY(TSegmentStyle Style READ Style WRITE SetStyle)

public:
    /// A design with the default look: red classic digits on black.
    explicit TDesign(QObject *parent = nullptr);

    float ModuleRatio() const { return m_moduleRatio; }
    float SegmentRatio() const { return m_segmentRatio; }
    float TiltRatio() const { return m_tiltRatio; }
    float SlitRatio() const { return m_slitRatio; }
    float EdgeRatio() const { return m_edgeRatio; }
    bool DarkVisible() const { return m_darkVisible; }
    bool InnerGlow() const { return m_innerGlow; }
    TGraphicsColor BackgroundColor() const { return m_backgroundColor; }
    TGraphicsColor BrightColor() const { return m_brightColor; }
    TGraphicsColor DarkColor() const { return m_darkColor; }
    TSegmentStyle Style() const { return m_style; }

    void SetModuleRatio(float v);
    void SetSegmentRatio(float v);
    void SetTiltRatio(float v);
    void SetSlitRatio(float v);
    void SetEdgeRatio(float v);
    void SetDarkVisible(bool v);
    void SetInnerGlow(bool v);
    void SetBackgroundColor(TGraphicsColor v);
    void SetBrightColor(TGraphicsColor v);
    void SetDarkColor(TGraphicsColor v);
    void SetStyle(TSegmentStyle v);

    /// Copies all values of another design and notifies once, even when
    /// nothing differed. Any other source raises EConvertError.
    void Assign(const TPersistent *Source) override;

    /// True when all values are equal (a NaN never equals).
    bool IsEqual(const TDesign &other) const;

    static constexpr float DefaultModuleRatio = 1.8f;
    static constexpr float DefaultSegmentRatio = 0.125f;
    static constexpr float DefaultTiltRatio = 0.15f;
    static constexpr float DefaultSlitRatio = 0.015f;
    static constexpr float DefaultEdgeRatio = 0.125f;
    static constexpr TGraphicsColor DefaultBackgroundColor = 0x000000;
    static constexpr TGraphicsColor DefaultBrightColor = 0x0000FF;
    static constexpr TGraphicsColor DefaultDarkColor = 0x000040;

protected:
    /// Notifies all observers of a change, the last attached first.
    virtual void Changed();

private:
    float m_moduleRatio = DefaultModuleRatio;
    float m_segmentRatio = DefaultSegmentRatio;
    float m_tiltRatio = DefaultTiltRatio;
    float m_edgeRatio = DefaultEdgeRatio;
    float m_slitRatio = DefaultSlitRatio;
    bool m_darkVisible = true;
    bool m_innerGlow = false;
    TGraphicsColor m_backgroundColor = DefaultBackgroundColor;
    TGraphicsColor m_brightColor = DefaultBrightColor;
    TGraphicsColor m_darkColor = DefaultDarkColor;
    TSegmentStyle m_style = ssClassic;
};
