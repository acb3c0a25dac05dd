#include "controls/SignalStrength.h"

#include "core/Canvas.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kIntMin = std::numeric_limits<int>::min();
constexpr qint64 kIntMax = std::numeric_limits<int>::max();

int saturate(qint64 v) { return int(std::clamp(v, kIntMin, kIntMax)); }

/// Rounds to the nearest int, ties to even, independent of the rounding mode;
/// NaN gives 0 and values beyond the range of int saturate.
int roundEven(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483648.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483649.0)
        return std::numeric_limits<int>::min();
    const double f = std::floor(v);
    const double frac = v - f;
    double r = f;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0))
        r = f + 1.0;
    return saturate(qint64(r));
}

/// Floor of a / b for b > 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

void AddCustomColors(QStringList &Strings)
{
    for (int k = 0; k < int(SignalStrengthColorSets.size()); ++k) {
        const TSignalStrengthColorSet &set = SignalStrengthColorSets[std::size_t(k)];
        Strings.append(QString::asprintf("Color%c=%06X", 'A' + 2 * k, unsigned(set.OffColor)));
        Strings.append(QString::asprintf("Color%c=%06X", 'B' + 2 * k, unsigned(set.OnColor)));
    }
}

TSignalStrength::TSignalStrength(QWidget *parent) : TGraphicControl(parent)
{
    resize(32, 32);
    FLevel = 0.0f;
    FMinLevel = 0.0f;
    FMaxLevel = 1.0f;
    FBarCount = 4;
    FGapSize = 2;
    FOnColor = 0xFFFFA4;
    FOffColor = 0x303018;
    FLayout = {};
    FLayoutStale = true;
}

void TSignalStrength::SetBarCount(int AValue)
{
    if (AValue == FBarCount || AValue < 2)
        return;
    FBarCount = AValue;
    FLayoutStale = true;
    Changed();
}

void TSignalStrength::SetMinLevel(float AValue)
{
    if (AValue == FMinLevel || AValue == FMaxLevel)
        return;
    FMinLevel = AValue;
    Changed();
}

void TSignalStrength::SetMaxLevel(float AValue)
{
    if (AValue == FMaxLevel || AValue == FMinLevel)
        return;
    FMaxLevel = AValue;
    Changed();
}

void TSignalStrength::SetLevel(float AValue)
{
    // An ordered comparison: a NaN never equals, so it is always stored.
    if (AValue == FLevel)
        return;
    FLevel = AValue;
    Changed();
}

void TSignalStrength::SetGapSize(int AValue)
{
    if (AValue == FGapSize || AValue < 0)
        return;
    FGapSize = AValue;
    FLayoutStale = true;
    Changed();
}

void TSignalStrength::SetOnColor(TGraphicsColor AValue)
{
    if (AValue == FOnColor)
        return;
    FOnColor = AValue;
    Changed();
}

void TSignalStrength::SetOffColor(TGraphicsColor AValue)
{
    if (AValue == FOffColor)
        return;
    FOffColor = AValue;
    Changed();
}

void TSignalStrength::Changed()
{
    Invalidate();
    emit OnChanged(this);
}

void TSignalStrength::CalcLayout(const TRect &R)
{
    FLayout.ClientRect = R;
    const qint64 w = qint64(R.Right) - R.Left;
    FLayout.Gap = FGapSize;
    const qint64 n = FBarCount;
    // 64-bit integers: (n - 1) * Gap overflows 32 bits for large counts and gaps.
    const qint64 numerator = w - (n - 1) * FLayout.Gap;
    FLayout.BarWidth = roundEven(double(numerator) / double(n));
    // The row is within n / 2 pixels of w, whatever the inputs; the
    // saturation only guards the type.
    const qint64 row = (n - 1) * FLayout.Gap + n * FLayout.BarWidth;
    FLayout.ClientRect.Left = saturate(R.Left + (w - row) / 2);
}

int TSignalStrength::ScaledRound(float Value, float Low, float High, float Scale)
{
    const float range = High - Low;
    const float numerator = (Value - Low) * Scale;
    if (range != 0.0f && std::isfinite(range) && std::isfinite(numerator)) {
        const float q = numerator / range;
        if (std::isfinite(q))
            return DisplayControls::Round(q);
    }
    // A single-precision step overflowed, or a bound is not finite: the same
    // in double precision, where the difference of two finite floats and its
    // product with any float stay finite.
    const double rangeD = double(High) - double(Low);
    const double numeratorD = (double(Value) - double(Low)) * double(Scale);
    if (std::isnan(rangeD) || std::isnan(numeratorD))
        return 0;
    if (rangeD == 0.0) {
        // Equal bounds, which the setters never let happen: a step at the bound.
        if (numeratorD == 0.0)
            return 0;
        return numeratorD > 0.0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return roundEven(numeratorD / rangeD);
}

int TSignalStrength::LitCount() const
{
    return ScaledRound(FLevel, FMinLevel, FMaxLevel, float(FBarCount));
}

TRect TSignalStrength::BarRect(int i) const
{
    const TRect &cr = FLayout.ClientRect;
    const qint64 x = qint64(i) * (qint64(FLayout.BarWidth) + FLayout.Gap) + cr.Left;
    const qint64 h = qint64(cr.Bottom) - cr.Top;
    const float range = FMaxLevel - FMinLevel;
    int top = 0;
    bool done = false;
    if (std::isnormal(range)) {
        // The bar heights, in single precision.
        const float t = float(cr.Bottom) - (float(h) * ((float(i + qint64(1)) * range) / float(FBarCount))) / range;
        if (std::isfinite(t)) {
            top = DisplayControls::Round(t);
            done = true;
        }
    }
    if (!done) {
        // The bounds cancel out of the height; with a range that is zero,
        // subnormal, not finite or overflows, leave them out.
        top = roundEven(double(cr.Bottom) - double(h) * (double(i) + 1.0) / double(FBarCount));
    }
    return {saturate(x), top, saturate(x + FLayout.BarWidth), cr.Bottom};
}

void TSignalStrength::Resize()
{
    CalcLayout(ClientRect());
    FLayoutSize = {width(), height()};
    TGraphicControl::Resize();
}

void TSignalStrength::Paint()
{
    const TSize size{width(), height()};
    if (FLayoutStale || size != FLayoutSize) {
        CalcLayout(ClientRect());
        FLayoutSize = size;
        FLayoutStale = false;
    }
    DrawBars(*Canvas());
}

void TSignalStrength::DrawBars(TCanvas &Canvas) const
{
    const TRect &cr = FLayout.ClientRect;
    const TRect &clip = Canvas.ClipRect();
    const qint64 barWidth = FLayout.BarWidth;
    if (barWidth <= 0 || clip.IsEmpty())
        return;
    // Only the bars that reach into the area being painted: bar i covers
    // [x_i, x_i + BarWidth) with x_i = Left + i * stride, and bars never
    // overlap (stride >= BarWidth), so the picture is the same as drawing
    // every bar, at a cost bounded by the painted width.
    const qint64 stride = barWidth + FLayout.Gap;
    const qint64 left = cr.Left;
    const qint64 first = std::max<qint64>(0, floorDiv(qint64(clip.Left) - left - barWidth, stride) + 1);
    const qint64 last = std::min<qint64>(FBarCount - 1, floorDiv(qint64(clip.Right) - left - 1, stride));
    const int lit = LitCount();
    const int bottom = std::min(cr.Bottom, clip.Bottom);
    for (qint64 i = first; i <= last; ++i) {
        const TRect bar = BarRect(int(i));
        const int x1 = std::max(bar.Left, clip.Left);
        const int x2 = std::min(bar.Right, clip.Right);
        const int y1 = std::max(bar.Top, clip.Top);
        if (x1 >= x2 || y1 >= bottom)
            continue;
        Canvas.Brush.Color = i < lit ? FOnColor : FOffColor;
        Canvas.FillRect(x1, y1, x2, bottom);
    }
}
