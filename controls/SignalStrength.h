#pragma once
// A signal strength indicator: a row of vertical bars of rising height, left
// to right, of which as many are lit as the level says.

#include "controls/DisplayControlsSignalStrengthExport.h"
#include "controls/SignalStrengthColorSets.h"
#include "controls/SignalStrengthGeometry.h"
#include "core/Color.h"
#include "core/GraphicControl.h"

/// A signal strength indicator.
///
/// \code
/// auto *signal = new TSignalStrength(parent);   // 32 x 32, four bars
/// signal->SetBarCount(5);
/// signal->SetLevel(0.6f);                      // three of five bars lit
/// signal->SetOnColor(SignalStrengthColorSets[1].OnColor);
/// \endcode
///
/// Rules of the setters: a value equal to the current one is ignored, and so
/// are a bar count below 2, a negative gap and a bound equal to the other
/// bound (so MinLevel never equals MaxLevel; MinLevel above MaxLevel reverses
/// the scale). A level outside the bounds is kept: beyond MaxLevel all bars
/// are lit, beyond MinLevel none. Every accepted change requests a repaint and
/// then fires OnChanged.
///
/// Degenerate values stay harmless: a NaN level lights no bar; a range whose
/// single-precision arithmetic overflows or underflows (bounds near the limits
/// of float) is computed in double precision instead; huge bar counts and gaps
/// cost nothing, since only the bars inside the area being painted are drawn,
/// and bars that do not fit (a bar width of 0 or less) are not drawn at all.
///
/// Deleting the control from inside one of its own signals (OnChanged, the
/// mouse signals) with a plain delete is not safe, as for any Qt widget: the
/// code that emitted the signal may still use the control afterwards. Use
/// deleteLater(), which frees it once control is back in the event loop.
class DISPLAYCONTROLSSIGNALSTRENGTH_EXPORT TSignalStrength : public TGraphicControl
{
    Q_OBJECT
    // Properties of type float are published as double, which Qt Designer's
    // property editor edits; the values stay single precision.

    /// Number of bars; at least 2.
    Q_PROPERTY(int BarCount READ BarCount WRITE SetBarCount NOTIFY OnChanged)
    /// Level at which no bar is lit.
    Q_PROPERTY(double MinLevel READ MinLevel WRITE SetMinLevel NOTIFY OnChanged)
    /// Level at which all bars are lit.
    Q_PROPERTY(double MaxLevel READ MaxLevel WRITE SetMaxLevel NOTIFY OnChanged)
    /// The level shown.
    Q_PROPERTY(double Level READ Level WRITE SetLevel NOTIFY OnChanged)
    /// Space between neighbouring bars, in pixels; not negative.
    Q_PROPERTY(int GapSize READ GapSize WRITE SetGapSize NOTIFY OnChanged)
    /// Colour of lit bars, $00BBGGRR. Qt Designer edits it as OnQColor.
    Q_PROPERTY(TGraphicsColor OnColor READ OnColor WRITE SetOnColor NOTIFY OnChanged DESIGNABLE false)
    /// Colour of unlit bars, $00BBGGRR. Qt Designer edits it as OffQColor.
    Q_PROPERTY(TGraphicsColor OffColor READ OffColor WRITE SetOffColor NOTIFY OnChanged DESIGNABLE false)
    /// OnColor as a QColor, for Qt Designer's colour editor.
    Q_PROPERTY(QColor OnQColor READ OnQColor WRITE SetOnQColor NOTIFY OnChanged)
    /// OffColor as a QColor, for Qt Designer's colour editor.
    Q_PROPERTY(QColor OffQColor READ OffQColor WRITE SetOffQColor NOTIFY OnChanged)

public:
    /// A 32 x 32 control with four bars, gap 2, levels 0 of 0 ... 1, light
    /// cyan on dark teal.
    explicit TSignalStrength(QWidget *parent = nullptr);

    int BarCount() const { return m_barCount; }
    float MinLevel() const { return m_minLevel; }
    float MaxLevel() const { return m_maxLevel; }
    float Level() const { return m_level; }
    int GapSize() const { return m_gapSize; }
    TGraphicsColor OnColor() const { return m_onColor; }
    TGraphicsColor OffColor() const { return m_offColor; }

    void SetBarCount(int value);
    void SetMinLevel(float value);
    void SetMaxLevel(float value);
    void SetLevel(float value);
    void SetGapSize(int value);
    void SetOnColor(TGraphicsColor value);
    void SetOffColor(TGraphicsColor value);

    /// \name The colours as QColor
    /// OnColor and OffColor as opaque QColors (ColorToQColor); setting one
    /// drops the alpha.
    ///@{
    QColor OnQColor() const { return DisplayControls::ColorToQColor(m_onColor); }
    QColor OffQColor() const { return DisplayControls::ColorToQColor(m_offColor); }
    void SetOnQColor(const QColor &value) { SetOnColor(DisplayControls::QColorToColor(value)); }
    void SetOffQColor(const QColor &value) { SetOffColor(DisplayControls::QColorToColor(value)); }
    ///@}

    /// \name Qt-style setters
    /// What uic calls for the properties a Designer form sets: setX(v) is
    /// SetX(v).
    ///@{
    void setBarCount(int value) { SetBarCount(value); }
    void setMinLevel(float value) { SetMinLevel(value); }
    void setMaxLevel(float value) { SetMaxLevel(value); }
    void setLevel(float value) { SetLevel(value); }
    void setGapSize(int value) { SetGapSize(value); }
    void setOnQColor(const QColor &value) { SetOnQColor(value); }
    void setOffQColor(const QColor &value) { SetOffQColor(value); }
    ///@}

    /// The number of lit bars: Round(((Level - MinLevel) * BarCount) /
    /// (MaxLevel - MinLevel)), ties to even; it may be negative or above
    /// BarCount. A NaN level or bound gives 0.
    int LitCount() const;

    /// Bars 6 pixels wide with their gaps, 32 pixels high (higher for more
    /// than 16 bars: 2 pixels per bar). The size policy is Preferred both
    /// ways: the bars fill whatever size the control gets.
    QSize sizeHint() const override;
    /// Bars 2 pixels wide, 8 pixels high (1 pixel per bar for more than 8).
    QSize minimumSizeHint() const override;

signals:
    /// After every accepted property change, after the repaint request.
    void OnChanged(TSignalStrength *sender);

protected:
    /// Where the bars stand at the current size and with the current
    /// properties; computed when first asked for after a change.
    const TSignalStrengthGeometry &barGeometry() const;

    /// Draws the bars that reach into the area to be painted; nothing else.
    void paintEvent(QPaintEvent *event) override;
    /// Requests a repaint, then fires OnChanged.
    virtual void Changed();

private:
    void invalidateGeometry();

    float m_level = 0.0f;
    float m_minLevel = 0.0f;
    float m_maxLevel = 1.0f;
    int m_barCount = 4;
    int m_gapSize = 2;
    TGraphicsColor m_onColor = 0xFFFFA4;
    TGraphicsColor m_offColor = 0x303018;
    /// The geometry of the last paint or query; stale when made for another
    /// size than the control's.
    mutable TSignalStrengthGeometry m_geometry;
};
