// Peak hold, clip indicator and the time-based fall of an LED meter: the
// per-bar state and its rules, and the meter's members that use them.

#include "controls/LedMeterPeaks.h"

#include "controls/LedMeter.h"

#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

constexpr float kNoPeak = std::numeric_limits<float>::quiet_NaN();

// Where a peak falls to: its bar's level, in bi-directional style no further
// than the centre on the peak's side, in normal style no lower than the rest
// level. A NaN level counts as rest.
float fallTarget(float peak, float level, bool biDirectional, float rest)
{
    if (biDirectional) {
        if (std::isnan(level))
            return 0.0f;
        return peak > 0.0f ? std::max(level, 0.0f) : std::min(level, 0.0f);
    }
    return level >= rest ? level : rest;
}

// Whether `peak` lies further out than `target`.
bool beyond(float peak, float target, bool biDirectional)
{
    return biDirectional && peak < 0.0f ? peak < target : peak > target;
}

bool sameFloat(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

TLedMeterPeaks::TLedMeterPeaks()
{
    m_elapsed.start();
}

void TLedMeterPeaks::Resize(int bars)
{
    const size_t n = size_t(std::max(bars, 0));
    m_peaks.resize(n, kNoPeak);
    m_holdStart.resize(n, 0);
    m_clips.resize(n, csNone);
}

void TLedMeterPeaks::ClearPeaks()
{
    std::fill(m_peaks.begin(), m_peaks.end(), kNoPeak);
}

void TLedMeterPeaks::ClearClips()
{
    std::fill(m_clips.begin(), m_clips.end(), quint8(csNone));
}

quint8 TLedMeterPeaks::TakeClip(int bar, float level, bool biDirectional)
{
    if (!ClipOn() || std::isnan(level))
        return csNone;
    quint8 side = csNone;
    if (biDirectional) {
        const float clip = std::fabs(ClipLevel);
        if (level >= clip)
            side = csAbove;
        else if (level <= -clip)
            side = csBelow;
    } else if (level >= ClipLevel) {
        side = csAbove;
    }
    quint8 &flags = m_clips[size_t(bar)];
    const quint8 added = side & ~flags;
    flags |= side;
    return added;
}

bool TLedMeterPeaks::Pending(int bar, float level, bool biDirectional, float rest) const
{
    const float peak = m_peaks[size_t(bar)];
    return PeakHoldTime > 0 && !std::isnan(peak) &&
        beyond(peak, fallTarget(peak, level, biDirectional, rest), biDirectional);
}

float TLedMeterPeaks::Fallen(int bar, float level, bool biDirectional, const TLedMeterPeakFall &fall, qint64 now,
                             qint64 lastFall) const
{
    const float peak = m_peaks[size_t(bar)];
    if (!Pending(bar, level, biDirectional, fall.Rest))
        return peak;
    const float target = fallTarget(peak, level, biDirectional, fall.Rest);
    // The hold ends PeakHoldTime after the peak was last reached (saturated:
    // an injected clock may give any value).
    const qint64 start = m_holdStart[size_t(bar)];
    const qint64 holdEnd = start > std::numeric_limits<qint64>::max() - PeakHoldTime
        ? std::numeric_limits<qint64>::max()
        : start + PeakHoldTime;
    if (now < holdEnd)
        return peak;
    float step = 0.0f;
    switch (fall.Kind) {
    case TLedMeterPeakFall::AtOnce:
        return target;
    case TLedMeterPeakFall::StepPerTick:
        step = fall.Amount;
        break;
    case TLedMeterPeakFall::Rate: {
        const qint64 since = std::max(lastFall, holdEnd);
        if (now <= since)
            return peak;
        step = fall.Amount * (float(double(now) - double(since)) / 1000.0f);
        break;
    }
    }
    // A step that cannot move the peak (a NaN, infinite, 0 or less, or too
    // small against the peak in single precision) takes it to the target at
    // once, so that every fall ends.
    if (biDirectional && peak < 0.0f) {
        const float v = peak + step;
        return !(v > peak) || v >= target ? target : v;
    }
    const float v = peak - step;
    return !(v < peak) || v <= target ? target : v;
}

// The meter's members.

bool TLedMeter::PeakHold() const
{
    return m_peaks->PeakHold;
}

int TLedMeter::PeakHoldTime() const
{
    return m_peaks->PeakHoldTime;
}

float TLedMeter::ClipLevel() const
{
    return m_peaks->ClipLevel;
}

TGraphicsColor TLedMeter::ClipColor() const
{
    return m_peaks->ClipColor;
}

bool TLedMeter::ClipResetOnClick() const
{
    return m_peaks->ClipResetOnClick;
}

float TLedMeter::FallRate() const
{
    return m_peaks->FallRate;
}

void TLedMeter::SetPeakHold(bool value)
{
    if (value == m_peaks->PeakHold)
        return;
    m_peaks->PeakHold = value;
    m_peaks->ClearPeaks();
    if (!value)
        m_peakTimer.reset();
    Changed();
}

void TLedMeter::SetPeakHoldTime(int value)
{
    value = std::max(value, 0);
    if (value == m_peaks->PeakHoldTime)
        return;
    m_peaks->PeakHoldTime = value;
    for (int b = 0; b < BarCount(); ++b)
        startPeakFall(b);
    Changed();
}

void TLedMeter::SetClipLevel(float value)
{
    if (sameFloat(value, m_peaks->ClipLevel))
        return;
    m_peaks->ClipLevel = value;
    if (!m_peaks->ClipOn())
        m_peaks->ClearClips();
    Changed();
}

void TLedMeter::SetClipColor(TGraphicsColor value)
{
    if (value == m_peaks->ClipColor)
        return;
    m_peaks->ClipColor = value;
    Changed();
}

void TLedMeter::SetClipResetOnClick(bool value)
{
    if (value == m_peaks->ClipResetOnClick)
        return;
    m_peaks->ClipResetOnClick = value;
    Changed();
}

void TLedMeter::SetFallRate(float value)
{
    // Negative rates and NaN are refused: a level never rises by itself.
    if (!(value >= 0.0f) || value == m_peaks->FallRate)
        return;
    m_peaks->FallRate = value;
    Changed();
}

float TLedMeter::Peak(int index) const
{
    return index >= 0 && index < BarCount() ? m_peaks->Peak(index) : kNoPeak;
}

bool TLedMeter::Clipped(int index) const
{
    return index >= 0 && index < BarCount() && m_peaks->Clip(index) != TLedMeterPeaks::csNone;
}

void TLedMeter::ResetPeaks()
{
    m_peaks->ClearPeaks();
    if (m_peakTimer)
        m_peakTimer->stop();
    update();
}

void TLedMeter::ResetClip()
{
    for (int b = 0; b < BarCount(); ++b) {
        const quint8 clip = m_peaks->Clip(b);
        if (clip & TLedMeterPeaks::csAbove)
            updateSegment(b, m_geometry.ClipSegment(false));
        if (clip & TLedMeterPeaks::csBelow)
            updateSegment(b, m_geometry.ClipSegment(true));
    }
    m_peaks->ClearClips();
}

void TLedMeter::setClock(std::function<qint64()> clock)
{
    m_peaks->SetClock(std::move(clock));
    m_lastAutoZeroTick = m_peaks->Now();
    m_lastPeakFall = m_lastAutoZeroTick;
}

bool TLedMeter::takeLevel(int bar, float value)
{
    TLedMeterPeaks &peaks = *m_peaks;
    const bool biDirectional = m_style == lsBiDirectional;
    // The clock is read only for a peak that starts its hold.
    if (peaks.PeakHold && peaks.ReachesPeak(bar, value, biDirectional))
        peaks.TakePeak(bar, value, peaks.Now());
    if (!peaks.ClipOn())
        return false;
    const quint8 before = peaks.Clip(bar);
    const quint8 added = peaks.TakeClip(bar, value, biDirectional);
    if (added & TLedMeterPeaks::csAbove)
        updateSegment(bar, m_geometry.ClipSegment(false));
    if (added & TLedMeterPeaks::csBelow)
        updateSegment(bar, m_geometry.ClipSegment(true));
    return before == TLedMeterPeaks::csNone && added != TLedMeterPeaks::csNone;
}

void TLedMeter::updateSegment(int bar, int segment)
{
    // With a stale layout the segment's place is not known: all of it.
    if (m_layoutStale || m_geometry.ClientSize() != size())
        update();
    else
        updateRect(m_geometry.SegmentClientRect(bar, segment));
}

TLedMeterPeakFall TLedMeter::peakFallSettings() const
{
    TLedMeterPeakFall fall;
    fall.Rest = m_minLevel;
    if (m_peaks->FallRate > 0.0f) {
        fall.Kind = TLedMeterPeakFall::Rate;
        fall.Amount = m_peaks->FallRate;
    } else if (AutoZero()) {
        fall.Kind = TLedMeterPeakFall::StepPerTick;
        fall.Amount = LevelRange() / (m_style == lsBiDirectional ? 20.0f : 10.0f);
    }
    return fall;
}

void TLedMeter::startPeakFall(int bar)
{
    if (!m_peaks->PeakHold || !m_peaks->Pending(bar, m_levels[size_t(bar)], m_style == lsBiDirectional, m_minLevel))
        return;
    if (!m_peakTimer) {
        m_peakTimer = std::make_unique<QTimer>();
        m_peakTimer->setInterval(m_autoZeroInterval);
        connect(m_peakTimer.get(), &QTimer::timeout, this, &TLedMeter::peakFallTimer);
    }
    if (!m_peakTimer->isActive()) {
        m_lastPeakFall = m_peaks->Now();
        m_peakTimer->start();
    }
}

void TLedMeter::peakFallTimer()
{
    TLedMeterPeaks &peaks = *m_peaks;
    if (!peaks.PeakHold)
        return;
    updateLayout();
    const qint64 now = peaks.Now();
    const TLedMeterPeakFall fall = peakFallSettings();
    const bool biDirectional = m_style == lsBiDirectional;
    bool pending = false;
    for (int b = 0; b < BarCount(); ++b) {
        const float level = m_levels[size_t(b)];
        const float old = peaks.Peak(b);
        const float peak = peaks.Fallen(b, level, biDirectional, fall, now, m_lastPeakFall);
        if (!sameFloat(peak, old)) {
            peaks.SetPeak(b, peak);
            // Only the segments the peak leaves and reaches change.
            const int from = m_geometry.PeakSegment(old);
            const int to = m_geometry.PeakSegment(peak);
            if (from != to) {
                updateSegment(b, from);
                updateSegment(b, to);
            }
        }
        pending = pending || peaks.Pending(b, level, biDirectional, m_minLevel);
    }
    m_lastPeakFall = now;
    if (!pending && m_peakTimer)
        m_peakTimer->stop();
}

void TLedMeter::mousePressEvent(QMouseEvent *event)
{
    // The click clears the indicator first, so that a level the click sets
    // (a handler of OnMouseDown) may latch it anew.
    const bool resets = m_peaks->ClipResetOnClick;
    if (resets)
        ResetClip();
    TGraphicControl::mousePressEvent(event);
    if (resets)
        event->accept();
}
