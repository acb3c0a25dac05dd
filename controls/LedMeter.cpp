#include "controls/LedMeter.h"

#include "controls/LedMeterAccessible.h"
#include "controls/LedMeterPeaks.h"
#include "controls/ledmeter/LedMeterPicture.h"
#include "core/EnumValue.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

struct SchemeNode
{
    float level;
    TGraphicsColor on;
    TGraphicsColor off;
};

constexpr SchemeNode kSimple[] = {
    {1.0f, 0x91FF96, 0x1E3019},
};
constexpr SchemeNode kSound[] = {
    {0.5f, 0x91FF96, 0x1E3019},
    {0.75f, 0x0FE4F0, 0x002040},
    {1.0f, 0x0000FF, 0x000040},
};
const SchemeNode kRainbow[] = {
    {1.0f / 6.0f, 0xFF00FF, 0x330033}, {1.0f / 3.0f, 0xFFFF00, 0x333300}, {0.5f, 0x99FF99, 0x003300},
    {2.0f / 3.0f, 0x99FFFF, 0x003333}, {5.0f / 6.0f, 0x3399FF, 0x00264D}, {1.0f, 0x0000FF, 0x00004D},
};

/// The nodes of a built-in scheme; empty for any other number.
std::pair<const SchemeNode *, size_t> schemeNodes(int scheme)
{
    switch (scheme) {
    case 0:
        return {kSimple, std::size(kSimple)};
    case 1:
        return {kSound, std::size(kSound)};
    case 2:
        return {kRainbow, std::size(kRainbow)};
    default:
        return {nullptr, 0};
    }
}

} // namespace

TLedMeter::TLedMeter(QWidget *parent)
    : TGraphicControl(parent), m_picture(std::make_unique<TLedMeterPicture>()),
      m_peaks(std::make_unique<TLedMeterPeaks>())
{
    m_peaks->Resize(1);
    m_lastAutoZeroTick = m_peaks->Now();
    m_lastPeakFall = m_lastAutoZeroTick;
    TLedMeterAccessible::InstallFactory();
    m_levels.assign(1, 0.0f);
    resize(20, 100);
    // Longer bars show more segments; thicker ones only bigger segments.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    m_colorNodes = new TColorNodeCollection(this);
    LoadColorScheme(1);
    m_levels.assign(1, 0.0f);
}

TLedMeter::~TLedMeter()
{
    delete m_colorNodes;
    m_colorNodes = nullptr;
    m_autoZeroTimer.reset();
    m_peakTimer.reset();
}

float TLedMeter::MaxLevel() const
{
    const int count = m_colorNodes ? m_colorNodes->Count() : 0;
    return count > 0 ? m_colorNodes->Items(count - 1)->Level() : 0.0f;
}

float TLedMeter::MinLevel() const
{
    return m_style == lsBiDirectional ? -MaxLevel() : m_minLevel;
}

float TLedMeter::LevelRange() const
{
    return MaxLevel() - MinLevel();
}

void TLedMeter::SetColorNodes(const TColorNodeCollection *value)
{
    m_colorNodes->Assign(value);
}

void TLedMeter::SetMinLevel(float value)
{
    if (value == m_minLevel)
        return;
    m_minLevel = value;
    Changed();
}

void TLedMeter::SetBarCount(int value)
{
    value = std::clamp(value, 1, MaxBarCount);
    if (value == BarCount())
        return;
    m_levels.resize(size_t(value), 0.0f);
    m_peaks->Resize(value);
    updateGeometry();
    Changed();
    TLedMeterAccessible::BarCountChanged(this);
}

void TLedMeter::SetSegmentSize(int value)
{
    value = std::max(value, 0);
    if (value == m_segmentSize)
        return;
    m_segmentSize = value;
    updateGeometry();
    Changed();
}

void TLedMeter::SetGapSize(int value)
{
    if (value == m_gapSize)
        return;
    m_gapSize = value;
    updateGeometry();
    Changed();
}

void TLedMeter::SetOrientation(TOrientation value)
{
    if (value == m_orientation || !DisplayControls::IsEnumValue(value))
        return;
    m_orientation = value;
    resize(height(), width());
    // A layout that places the meter gives it a size anew: the hint is
    // transposed, and so is the policy unless the user chose one.
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        QSizePolicy policy = sizePolicy();
        policy.transpose();
        setSizePolicy(policy);
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    updateGeometry();
    Changed();
}

void TLedMeter::SetStyle(TStyle value)
{
    if (value == m_style || !DisplayControls::IsEnumValue(value))
        return;
    m_style = value;
    updateGeometry();
    Changed();
}

void TLedMeter::SetAutoZero(bool value)
{
    if (value == AutoZero())
        return;
    if (value) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(m_autoZeroInterval);
        connect(timer.get(), &QTimer::timeout, this, [this] {
            const QScopedValueRollback ticking(m_autoZeroTicking, true);
            AutoZeroTimer();
        });
        m_lastAutoZeroTick = m_peaks->Now();
        timer->start();
        m_autoZeroTimer = std::move(timer);
    } else {
        m_autoZeroTimer.reset();
    }
    Changed();
}

void TLedMeter::SetAutoZeroInterval(int value)
{
    if (value < 0 || value == m_autoZeroInterval)
        return;
    m_autoZeroInterval = value;
    if (m_autoZeroTimer)
        m_autoZeroTimer->setInterval(value);
    if (m_peakTimer)
        m_peakTimer->setInterval(value);
}

float TLedMeter::Levels(int index) const
{
    return index >= 0 && index < BarCount() ? m_levels[size_t(index)] : 0.0f;
}

void TLedMeter::SetLevels(int index, float value)
{
    if (index < 0 || index >= BarCount())
        return;
    const float peak = m_peaks->Peak(index);
    const bool clipped = takeLevel(index, value);
    float &level = m_levels[size_t(index)];
    if (value == level) { // a NaN never equals
        if (clipped)
            emit OnClip(this, index);
        return;
    }
    const float old = std::exchange(level, value);
    startAutoZero();
    startPeakFall(index);
    TLedMeterAccessible::LevelChanged(this, index);
    // The layout does not depend on the levels: only the segments that
    // change are repainted, those between the two levels and a peak that
    // moved.
    updateLevel(index, old, value);
    if (m_peaks->PeakHold) {
        const int from = m_geometry.PeakSegment(peak);
        const int to = m_geometry.PeakSegment(m_peaks->Peak(index));
        if (from != to) {
            updateSegment(index, from);
            updateSegment(index, to);
        }
    }
    emit OnChange(this);
    if (clipped)
        emit OnClip(this, index);
}

void TLedMeter::LoadColorScheme(int scheme)
{
    m_colorNodes->Clear();
    const auto [nodes, count] = schemeNodes(scheme);
    if (!nodes)
        return;
    // Every addition and every setter reports a change, and a handler of
    // OnChange may free the node being set: it is written only while it lives.
    for (size_t i = 0; i < count; ++i) {
        const QPointer<TColorNode> node = m_colorNodes->Add();
        if (node)
            node->SetLevel(nodes[i].level);
        if (node)
            node->SetOnColor(nodes[i].on);
        if (node)
            node->SetOffColor(nodes[i].off);
    }
}

void TLedMeter::Changed()
{
    m_layoutStale = true;
    update();
    emit OnChange(this);
}

void TLedMeter::startAutoZero()
{
    if (m_autoZeroTimer && !m_autoZeroTimer->isActive()) {
        m_lastAutoZeroTick = m_peaks->Now();
        m_autoZeroTimer->start();
    }
}

void TLedMeter::resizeEvent(QResizeEvent *event)
{
    TGraphicControl::resizeEvent(event);
    m_layoutStale = true;
}

void TLedMeter::changeEvent(QEvent *event)
{
    TGraphicControl::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange: // a disabled meter draws every segment dark
        update();
        break;
    case QEvent::PaletteChange: // system colours among the nodes are resolved in the layout
        m_layoutStale = true;
        update();
        break;
    default:
        break;
    }
}

void TLedMeter::updateLayout()
{
    if (!m_layoutStale && m_geometry.ClientSize() == size())
        return;
    m_layoutStale = false;
    m_geometry = TLedMeterGeometry(size(), *this);
    m_picture->Invalidate();
    const int count = m_geometry.SegmentCount();
    const size_t segments = size_t(count);
    m_segmentLevels.resize(segments);
    for (int k = 0; k < count; ++k)
        m_segmentLevels[size_t(k)] = m_geometry.SegmentLevel(k);

    // The nodes are looked up in order of increasing level: in bi-directional
    // style from the centre up, and mirrored below it.
    m_nodeIndex.assign(segments, 0);
    const int center = m_geometry.CenterSegment();
    m_colorNodes->LookupNodes(m_segmentLevels.data() + center, count - center, m_nodeIndex.data() + center);
    for (int j = 1; j <= center; ++j)
        m_nodeIndex[size_t(center - j)] = m_nodeIndex[size_t(center + j)];

    m_onColors.assign(segments, QColor(Qt::black));
    m_offColors.assign(segments, QColor(Qt::black));
    if (m_colorNodes->Count() > 0) {
        for (size_t k = 0; k < segments; ++k) {
            const TColorNode *node = m_colorNodes->Items(m_nodeIndex[k]);
            m_onColors[k] = DisplayControls::ColorToQColor(node->OnColor());
            m_offColors[k] = DisplayControls::ColorToQColor(node->OffColor());
        }
    }
    m_peaks->ClipQColor = DisplayControls::ColorToQColor(m_peaks->ClipColor);
}

namespace {

/// Fills the part of segment `k` of the bar from `a0` to `a1` across the
/// bars that lies from `alongLow` to `alongHigh` along them.
void fillSegment(QPainter &painter, const TLedMeterGeometry &g, int k, qint64 a0, qint64 a1, qint64 alongLow,
                 qint64 alongHigh, const QColor &color)
{
    const qint64 along = g.SegmentStart(k);
    const qint64 s0 = std::max(along, alongLow);
    const qint64 s1 = std::min(along + g.SegmentSize(), alongHigh);
    if (s0 >= s1)
        return;
    if (g.IsVertical())
        painter.fillRect(QRect(int(a0), int(s0), int(a1 - a0), int(s1 - s0)), color);
    else
        painter.fillRect(QRect(int(s0), int(a0), int(s1 - s0), int(a1 - a0)), color);
}

} // namespace

void TLedMeter::paintEvent(QPaintEvent *event)
{
    m_pendingRects = 0;
    m_pendingBounds = QRect();
    updateLayout();
    const TLedMeterGeometry &g = m_geometry;
    if (m_colorNodes->Count() == 0 || g.BarWidth() <= 0 || g.SegmentSize() <= 0)
        return;
    // Only the bars and segments that meet the area to paint: a meter of
    // many bars or segments costs what its visible pixels cost.
    const QRect clip = event->rect() & rect();
    const bool vertical = g.IsVertical();
    const qint64 acrossLow = vertical ? clip.left() : clip.top();
    const qint64 acrossHigh = acrossLow + (vertical ? clip.width() : clip.height());
    const qint64 alongLow = vertical ? clip.top() : clip.left();
    const qint64 alongHigh = alongLow + (vertical ? clip.height() : clip.width());
    const TLedMeterGeometry::TIndexRange bars = g.BarsWithin(acrossLow, acrossHigh);
    const TLedMeterGeometry::TIndexRange segments = g.SegmentsWithin(alongLow, alongHigh);
    if (bars.IsEmpty() || segments.IsEmpty())
        return;

    QPainter painter(this);
    TLedMeterPicture::TState state;
    state.Geometry = &g;
    state.Levels = m_levels.data();
    state.OnColors = m_onColors.data();
    state.OffColors = m_offColors.data();
    state.Peaks = m_peaks.get();
    state.Enabled = isEnabled();
    if (m_picture->Paint(painter, state, clip))
        return;

    // Segment by segment.
    const bool enabled = isEnabled();
    const float *segmentLevels = m_segmentLevels.data();
    const QColor *onColors = m_onColors.data();
    const QColor *offColors = m_offColors.data();
    const int center = g.CenterSegment();
    const TLedMeterPeaks &peaks = *m_peaks;
    const bool peakHold = peaks.PeakHold;
    const bool clipOn = peaks.ClipOn();
    for (int b = bars.First; b < bars.Last; ++b) {
        const float level = m_levels[size_t(b)];
        // The peak segment is lit besides those the level lights; a latched
        // clip indicator takes the end segment of its side.
        const int peak = peakHold ? g.PeakSegment(peaks.Peak(b)) : -1;
        const quint8 clip = clipOn ? peaks.Clip(b) : quint8(TLedMeterPeaks::csNone);
        const int clipAbove = clip & TLedMeterPeaks::csAbove ? g.ClipSegment(false) : -1;
        const int clipBelow = clip & TLedMeterPeaks::csBelow ? g.ClipSegment(true) : -1;
        const qint64 across = g.BarStart(b);
        const qint64 a0 = std::max(across, acrossLow);
        const qint64 a1 = std::min(across + g.BarWidth(), acrossHigh);
        if (a0 >= a1)
            continue;
        auto fill = [&](int k) {
            const bool lit = enabled && (k == peak || g.Lights(k, segmentLevels[k], level));
            const QColor *color = lit ? &onColors[k] : &offColors[k];
            if (enabled && (k == clipAbove || k == clipBelow))
                color = &peaks.ClipQColor;
            fillSegment(painter, g, k, a0, a1, alongLow, alongHigh, *color);
        };
        // Bi-directional: from the centre to the far end, then from below the
        // centre to the near end (overlapping segments show the order).
        for (int k = std::max(center, segments.First); k < segments.Last; ++k)
            fill(k);
        for (int k = std::min(center, segments.Last) - 1; k >= segments.First; --k)
            fill(k);
    }
}

void TLedMeter::updateLevel(int bar, float from, float to)
{
    // With a stale layout the segments' places are not known: all of it.
    if (m_layoutStale || m_geometry.ClientSize() != size()) {
        update();
        return;
    }
    // A disabled meter, or one without colours, shows no level.
    if (!isEnabled() || m_colorNodes->Count() == 0)
        return;
    const TLedMeterGeometry::TSpans spans = m_geometry.ChangedSpans(from, to);
    for (int i = 0; i < spans.Count; ++i)
        updateRect(m_geometry.SpanClientRect(bar, spans.Span[i].First, spans.Span[i].Last));
}

void TLedMeter::updateRect(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    // Each rectangle joins the region waiting for the next paint, at a cost
    // that grows with the rectangles already in it: many changes before one
    // paint (every bar of a large meter) ask for the rectangle around them
    // instead.
    constexpr int kMaxRects = 16;
    m_pendingBounds |= rect;
    update(++m_pendingRects <= kMaxRects ? rect : m_pendingBounds);
}

void TLedMeter::setPaintCacheBudget(qsizetype bytes)
{
    m_picture->SetBudget(bytes);
    update();
}

qsizetype TLedMeter::paintCacheBytes() const
{
    return m_picture->Bytes();
}

bool TLedMeter::LevelAt(int x, int y, int &barIndex, int &segmentIndex, float &level)
{
    updateLayout();
    int bar, segment;
    if (!m_geometry.SegmentAt(QPoint(x, y), bar, segment))
        return false;
    barIndex = bar;
    segmentIndex = segment;
    level = m_geometry.SegmentLevel(segment);
    return true;
}

void TLedMeter::AutoZeroTimer()
{
    updateLayout();
    int count = BarCount();
    // With a fall rate the step is the rate times the time since the last
    // tick: the same fall per second at any interval. No time, no step. The
    // time is kept at every tick, for a rate set while the timer runs.
    const float fallRate = m_peaks->FallRate;
    const qint64 now = m_peaks->Now();
    const qint64 since = std::exchange(m_lastAutoZeroTick, now);
    float rateStep = 0.0f;
    if (fallRate > 0.0f) {
        if (now <= since)
            return;
        rateStep = fallRate * (float(double(now) - double(since)) / 1000.0f);
    }
    // A level that a step cannot move towards rest (a NaN, an infinite
    // level, a step of 0 or less, or one too small against the level to
    // change it in single precision) goes to rest at once, so that every
    // level reaches rest and the timer stops.
    if (m_style == lsNormal) {
        const float step = fallRate > 0.0f ? rateStep : LevelRange() / 10.0f;
        const float rest = m_minLevel;
        // Handlers of OnChange may change the bar count: it is read anew.
        for (int i = 0; i < BarCount(); ++i) {
            const float level = m_levels[size_t(i)];
            if (level == rest) {
                --count;
                continue;
            }
            float v = level - step;
            if (v <= rest || !(v < level)) {
                v = rest;
                --count;
            }
            SetLevels(i, v);
        }
    } else {
        const float step = fallRate > 0.0f ? rateStep : LevelRange() / 20.0f;
        for (int i = 0; i < BarCount(); ++i) {
            const float level = m_levels[size_t(i)];
            if (level == 0.0f) {
                --count;
                continue;
            }
            float v = 0.0f;
            if (level > 0.0f) {
                v = level - step;
                if (v <= 0.0f || !(v < level))
                    v = 0.0f;
            } else if (level < 0.0f) {
                v = level + step;
                if (v >= 0.0f || !(v > level))
                    v = 0.0f;
            }
            if (v == 0.0f)
                --count;
            SetLevels(i, v);
        }
    }
    if (count <= 0 && m_autoZeroTimer)
        m_autoZeroTimer->stop();
}

int TLedMeter::ColorScheme() const
{
    for (int scheme = 0; scheme <= 2; ++scheme) {
        const auto [nodes, count] = schemeNodes(scheme);
        bool equal = m_colorNodes->Count() == int(count);
        for (int i = 0; equal && i < int(count); ++i) {
            const TColorNode *node = m_colorNodes->Items(i);
            equal =
                node->Level() == nodes[i].level && node->OnColor() == nodes[i].on && node->OffColor() == nodes[i].off;
        }
        if (equal)
            return scheme;
    }
    return -1;
}

void TLedMeter::SetColorScheme(int scheme)
{
    if (schemeNodes(scheme).first)
        LoadColorScheme(scheme);
}
