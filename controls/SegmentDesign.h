#pragma once
// The look of a segment display: proportions, tilt, colours and segment shape.

#include "controls/DisplayControlsSegmentDisplayExport.h"
#include "core/Color.h"

#include <QObject>

/// The design of a segment display, shared by all its modules.
///
/// Every accepted change emits OnChanged; the display that owns the design
/// repaints and reports it. A setter ignores the current value and values out
/// of its range, without an error and without a notice.
class DISPLAYCONTROLSSEGMENTDISPLAY_EXPORT TDesign : public QObject
{
    Q_OBJECT
    /// Height of a module divided by its width before tilt and point; above 0.
    Q_PROPERTY(float ModuleRatio READ ModuleRatio WRITE SetModuleRatio NOTIFY OnChanged)
    /// Segment thickness as a fraction of the drawing height; above 0.
    Q_PROPERTY(float SegmentRatio READ SegmentRatio WRITE SetSegmentRatio NOTIFY OnChanged)
    /// Horizontal shift per unit of height, the top leaning right; only values
    /// above 0 slant the digits.
    Q_PROPERTY(float TiltRatio READ TiltRatio WRITE SetTiltRatio NOTIFY OnChanged)
    /// Slit between neighbouring segments as a fraction of the drawing height; 0 or more.
    Q_PROPERTY(float SlitRatio READ SlitRatio WRITE SetSlitRatio NOTIFY OnChanged)
    /// Size of the cut or rounded segment corners as a fraction of the drawing height; 0 or more.
    Q_PROPERTY(float EdgeRatio READ EdgeRatio WRITE SetEdgeRatio NOTIFY OnChanged)
    /// Unlit segments are drawn in DarkColor.
    Q_PROPERTY(bool DarkVisible READ DarkVisible WRITE SetDarkVisible NOTIFY OnChanged)
    /// Lit segments glow from BrightColor in their middle towards BackgroundColor.
    Q_PROPERTY(bool InnerGlow READ InnerGlow WRITE SetInnerGlow NOTIFY OnChanged)
    Q_PROPERTY(TGraphicsColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor NOTIFY OnChanged)
    Q_PROPERTY(TGraphicsColor BrightColor READ BrightColor WRITE SetBrightColor NOTIFY OnChanged)
    Q_PROPERTY(TGraphicsColor DarkColor READ DarkColor WRITE SetDarkColor NOTIFY OnChanged)
    Q_PROPERTY(TSegmentStyle Style READ Style WRITE SetStyle NOTIFY OnChanged)

public:
    /// The shape of the segments.
    enum TSegmentStyle : int {
        ssClassic, ///< mitred segments that meet along 45-degree diagonals
        ssBlock,   ///< plain rectangular bars
        ss80th,    ///< bars with rounded outer corners
    };
    Q_ENUM(TSegmentStyle)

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

    void SetModuleRatio(float value);
    void SetSegmentRatio(float value);
    void SetTiltRatio(float value);
    void SetSlitRatio(float value);
    void SetEdgeRatio(float value);
    void SetDarkVisible(bool value);
    void SetInnerGlow(bool value);
    void SetBackgroundColor(TGraphicsColor value);
    void SetBrightColor(TGraphicsColor value);
    void SetDarkColor(TGraphicsColor value);
    /// Values outside TSegmentStyle are ignored.
    void SetStyle(TSegmentStyle value);

    /// Copies all values of another design and notifies once, even when
    /// nothing differed. Throws EConvertError ("Cannot assign a Nil to a
    /// TDesign.") for a null source or one that is not a design, and changes
    /// nothing then.
    void Assign(const QObject *source);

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

signals:
    /// After every accepted change of a value, and after every Assign.
    void OnChanged(TDesign *Sender);

protected:
    /// Emits OnChanged.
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

using TSegmentStyle = TDesign::TSegmentStyle;
