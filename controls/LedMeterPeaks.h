#pragma once
// The peak hold and clip indicator state of an LED meter: one peak and one
// clip flag per bar, the settings that govern them, and the rules by which a
// written level raises a peak or latches a clip and a held peak falls. The
// meter paints and schedules; this holds no widget and no timer.

#include "core/Color.h"

#include <QColor>
#include <QElapsedTimer>
#include <QtGlobal>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

/// How a peak falls once its hold is over.
struct TLedMeterPeakFall
{
    enum TKind { AtOnce, StepPerTick, Rate } Kind = AtOnce;
    /// StepPerTick: level units per fall; Rate: level units per second.
    float Amount = 0.0f;
    /// Where a normal-style peak falls to when its bar's level is a NaN or
    /// lies below it.
    float Rest = 0.0f;
};

class TLedMeterPeaks
{
public:
    /// Milliseconds from any fixed point; never runs backwards.
    using TClock = std::function<qint64()>;

    /// The sides of a bar whose clip indicator is latched.
    enum TClipSide : quint8 {
        csNone = 0,
        csAbove = 1, ///< at or above the clip level (the far end)
        csBelow = 2, ///< bi-directional style: at or below minus the clip level (the near end)
    };

    TLedMeterPeaks();

    // Settings (the meter's properties).
    bool PeakHold = false;
    int PeakHoldTime = 1000;
    float ClipLevel = std::numeric_limits<float>::quiet_NaN();
    TGraphicsColor ClipColor = 0x0000FF;
    bool ClipResetOnClick = false;
    float FallRate = 0.0f;
    /// ClipColor resolved, kept with the meter's layout.
    QColor ClipQColor;

    bool ClipOn() const { return !std::isnan(ClipLevel); }

    /// The clock, by default a QElapsedTimer started with the meter.
    qint64 Now() const { return m_clock ? m_clock() : m_elapsed.elapsed(); }
    /// Null restores the default clock.
    void SetClock(TClock clock) { m_clock = std::move(clock); }

    /// Keeps the first `bars` peaks and flags; new bars have no peak and no
    /// latched clip.
    void Resize(int bars);
    void ClearPeaks();
    void ClearClips();

    /// The peak of `bar`; a NaN when it has none.
    float Peak(int bar) const { return m_peaks[size_t(bar)]; }
    /// TClipSide bits of `bar`.
    quint8 Clip(int bar) const { return m_clips[size_t(bar)]; }

    /// Whether a level written to `bar` reaches its peak (in bi-directional
    /// style: its magnitude reaches the peak's), so that it becomes the peak
    /// (TakePeak). A NaN never does; any other level reaches no peak.
    bool ReachesPeak(int bar, float level, bool biDirectional) const
    {
        const float peak = m_peaks[size_t(bar)];
        return !std::isnan(level) &&
            (std::isnan(peak) || (biDirectional ? std::fabs(level) >= std::fabs(peak) : level >= peak));
    }
    /// Makes `level` the peak of `bar`, held from `now`.
    void TakePeak(int bar, float level, qint64 now)
    {
        m_peaks[size_t(bar)] = level;
        m_holdStart[size_t(bar)] = now;
    }
    /// A level written to `bar`: latches the clip flag of the side it
    /// reaches the clip level on (bi-directional: |level| >= |ClipLevel|).
    /// Returns the sides newly latched. A NaN latches nothing.
    quint8 TakeClip(int bar, float level, bool biDirectional);

    /// Whether the peak of `bar` lies beyond the level it falls toward and
    /// may fall some day (a hold time of 0 holds until reset).
    bool Pending(int bar, float level, bool biDirectional, float rest) const;
    /// The peak of `bar` at `now` for the bar's `level`: held until its
    /// hold is over, then fallen toward the level as `fall` says, never past
    /// it. `lastFall` is when the previous fall was worked out (a rate
    /// counts the time since then, or since the hold ended if later).
    float Fallen(int bar, float level, bool biDirectional, const TLedMeterPeakFall &fall, qint64 now,
                 qint64 lastFall) const;
    void SetPeak(int bar, float peak) { m_peaks[size_t(bar)] = peak; }

private:
    std::vector<float> m_peaks;      ///< NaN: no peak
    std::vector<qint64> m_holdStart; ///< when each peak was last reached
    std::vector<quint8> m_clips;     ///< TClipSide bits
    TClock m_clock;
    QElapsedTimer m_elapsed;
};
