#pragma once
// A signal strength indicator: a row of vertical bars of rising height, left
// to right, of which as many are lit as the level says. Also the table of
// eight colour sets and AddCustomColors, which offers their colours to a
// colour dialog.

#include "core/Color.h"
#include "core/GraphicControl.h"
#include "core/Types.h"

#include <QStringList>
#include <array>

/// One row of the colour-set table: the colours of lit and unlit bars.
struct TSignalStrengthColorSet
{
    TGraphicsColor OnColor;
    TGraphicsColor OffColor;
};

/// The eight colour sets, $00BBGGRR: red, green, yellow, blue, orange, white,
/// LCD and negative blue. Set 3 holds the control's own default colours.
inline constexpr std::array<TSignalStrengthColorSet, 8> SignalStrengthColorSets{{
    {0x0000FF, 0x000040},
    {0x91FF96, 0x1E3019},
    {0x0FE4F0, 0x002040},
    {0xFFFFA4, 0x303018},
    {0x54BFFE, 0x000810},
    {0xFEFEFE, 0x181818},
    {0x000000, 0xABBEB9},
    {0xFFF2DD, 0xFF2D2D},
}};

/// Appends sixteen lines "ColorA=000040", "ColorB=0000FF", ... "ColorP=FFF2DD"
/// to Strings: for every colour set k the off colour under the letter
/// 'A' + 2k, then the on colour under 'B' + 2k. Lines already in the list
/// stay; the new ones come after them, so a colour dialog that reads the list
/// in order (TColorDialog::CustomColors) offers the sixteen colours of the
/// sets as its custom colours A to P.
void AddCustomColors(QStringList &Strings);

/// The derived geometry of a TSignalStrength, in pixels.
struct TSignalStrengthLayout
{
    /// The client rectangle, with Left moved so that the row of bars is centred.
    TRect ClientRect;
    /// Width of one bar; zero or negative when the bars and gaps do not fit,
    /// and then no bar is drawn.
    int BarWidth = 0;
    /// Copy of GapSize.
    int Gap = 0;

    friend constexpr bool operator==(const TSignalStrengthLayout &, const TSignalStrengthLayout &) = default;
};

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
/// and bars that do not fit (BarWidth 0 or less) are not drawn at all.
///
/// Deleting the control from inside one of its own signals (OnChanged, the
/// mouse signals) with a plain delete is not safe, as for any Qt widget: the
/// code that emitted the signal may still use the control afterwards. Use
/// deleteLater(), which frees it once control is back in the event loop.
class TSignalStrength : public TGraphicControl
{
    Q_OBJECT
    /// Number of bars; at least 2.
    Q_PROPERTY(int BarCount READ BarCount WRITE SetBarCount NOTIFY OnChanged)
    /// Level at which no bar is lit.
    Q_PROPERTY(float MinLevel READ MinLevel WRITE SetMinLevel NOTIFY OnChanged)
    /// Level at which all bars are lit.
    Q_PROPERTY(float MaxLevel READ MaxLevel WRITE SetMaxLevel NOTIFY OnChanged)
    /// The level shown.
    Q_PROPERTY(float Level READ Level WRITE SetLevel NOTIFY OnChanged)
    /// Space between neighbouring bars, in pixels; not negative.
    Q_PROPERTY(int GapSize READ GapSize WRITE SetGapSize NOTIFY OnChanged)
    /// Colour of lit bars, $00BBGGRR.
    Q_PROPERTY(TGraphicsColor OnColor READ OnColor WRITE SetOnColor NOTIFY OnChanged)
    /// Colour of unlit bars, $00BBGGRR.
    Q_PROPERTY(TGraphicsColor OffColor READ OffColor WRITE SetOffColor NOTIFY OnChanged)

public:
    /// A 32 x 32 control with four bars, gap 2, levels 0 of 0 ... 1, light
    /// cyan on dark teal.
    explicit TSignalStrength(QWidget *parent = nullptr);

    int BarCount() const { return FBarCount; }
    float MinLevel() const { return FMinLevel; }
    float MaxLevel() const { return FMaxLevel; }
    float Level() const { return FLevel; }
    int GapSize() const { return FGapSize; }
    TGraphicsColor OnColor() const { return FOnColor; }
    TGraphicsColor OffColor() const { return FOffColor; }

    void SetBarCount(int AValue);
    void SetMinLevel(float AValue);
    void SetMaxLevel(float AValue);
    void SetLevel(float AValue);
    void SetGapSize(int AValue);
    void SetOnColor(TGraphicsColor AValue);
    void SetOffColor(TGraphicsColor AValue);

    /// The geometry of the last layout.
    const TSignalStrengthLayout &Layout() const { return FLayout; }
    /// True until the next paint after construction or a change of BarCount
    /// or GapSize.
    bool LayoutStale() const { return FLayoutStale; }

    /// Computes the layout for the client rectangle R.
    void CalcLayout(const TRect &R);

    /// The number of lit bars: Round(((Level - MinLevel) * BarCount) /
    /// (MaxLevel - MinLevel)), ties to even; it may be negative or above
    /// BarCount. A NaN level or bound gives 0.
    int LitCount() const;

    /// Where bar i (0 is the leftmost) stands with the current layout: from
    /// (x, top) to (x + BarWidth, ClientRect.Bottom), right and bottom
    /// exclusive. Coordinates are saturated to the range of int.
    TRect BarRect(int i) const;

    /// Round(((Value - Low) * Scale) / (High - Low)), ties to even, computed in
    /// single precision as the Parts write it; where a single-precision step
    /// overflows or divides by zero, the same expression in double precision.
    /// NaN gives 0; results beyond the range of int saturate.
    static int ScaledRound(float Value, float Low, float High, float Scale);

signals:
    /// After every accepted property change, after the repaint request.
    void OnChanged(TSignalStrength *Sender);

protected:
    /// Recomputes the layout for the new size.
    void Resize() override;
    /// Recomputes the layout when stale (or the size changed since), then
    /// draws the bars.
    void Paint() override;
    /// Requests a repaint, then fires OnChanged.
    virtual void Changed();

private:
    void DrawBars(TCanvas &Canvas) const;

    float FLevel = 0.0f;
    float FMinLevel = 0.0f;
    float FMaxLevel = 1.0f;
    int FBarCount = 4;
    int FGapSize = 2;
    TGraphicsColor FOnColor = 0xFFFFA4;
    TGraphicsColor FOffColor = 0x303018;
    TSignalStrengthLayout FLayout;
    bool FLayoutStale = true;
    /// The size the layout was computed for.
    TSize FLayoutSize;
};
