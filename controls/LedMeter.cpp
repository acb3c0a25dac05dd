#include "controls/LedMeter.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

// ---------------------------------------------------------------- TColorNode

TColorNode::TColorNode(TCollection *Collection) : TCollectionItem(Collection) {}

void TColorNode::SetOnColor(TGraphicsColor Value)
{
    if (Value == FOnColor)
        return;
    FOnColor = Value;
    Changed(false);
}

void TColorNode::SetOffColor(TGraphicsColor Value)
{
    if (Value == FOffColor)
        return;
    FOffColor = Value;
    Changed(false);
}

void TColorNode::SetLevel(float Value)
{
    if (Value == FLevel) // a NaN never equals, so it is always stored
        return;
    FLevel = Value;
    Changed(false);
}

QString TColorNode::DisplayName() const
{
    return QStringLiteral("Level %1").arg(Index() + 1);
}

void TColorNode::AssignTo(TPersistent *Dest) const
{
    if (auto *dest = qobject_cast<TColorNode *>(Dest)) {
        // Each setter reports its change, and a handler of the report may
        // free either node: the values are taken first, and the destination
        // is written only while it lives.
        const TGraphicsColor onColor = FOnColor;
        const TGraphicsColor offColor = FOffColor;
        const float level = FLevel;
        const QPointer<TColorNode> node = dest;
        node->SetOnColor(onColor);
        if (node)
            node->SetOffColor(offColor);
        if (node)
            node->SetLevel(level);
        return;
    }
    TCollectionItem::AssignTo(Dest);
}

// ------------------------------------------------------ TColorNodeCollection

TColorNodeCollection::TColorNodeCollection(TLedMeter *Meter)
    : TOwnedCollection(Meter, TCollection::ItemClassOf<TColorNode>()), FMeter(Meter)
{
}

TColorNode *TColorNodeCollection::Items(int Index) const
{
    return static_cast<TColorNode *>(TCollection::Items(Index));
}

TColorNode *TColorNodeCollection::Add()
{
    return static_cast<TColorNode *>(TCollection::Add());
}

void TColorNodeCollection::LookupNodes(const float *Levels, int Count, int *NodeIndex) const
{
    const int c = TCollection::Count();
    int i = 0;
    for (int s = 0; s < Count; ++s) {
        const float v = Levels[s];
        // A comparison with a NaN is false and stops the scan.
        while (i < c - 1 && v > Items(i)->Level())
            ++i;
        NodeIndex[s] = i;
    }
}

void TColorNodeCollection::Update(TCollectionItem *Item)
{
    TOwnedCollection::Update(Item);
    if (FMeter)
        FMeter->Changed();
}

// ----------------------------------------------------------------- TLedMeter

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
    {1.0f / 6.0f, 0xFF00FF, 0x330033},
    {1.0f / 3.0f, 0xFFFF00, 0x333300},
    {0.5f, 0x99FF99, 0x003300},
    {2.0f / 3.0f, 0x99FFFF, 0x003333},
    {5.0f / 6.0f, 0x3399FF, 0x00264D},
    {1.0f, 0x0000FF, 0x00004D},
};

qint64 floorDiv(qint64 a, qint64 b) // b > 0
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

struct IndexRange
{
    qint64 first = 0;
    qint64 last = 0; // exclusive
};

// The indices i in [0, n) whose span [o + i * p, o + i * p + s) may meet the
// window [lo, hi) (a few more at the ends do no harm). Spans that lie exactly
// on top of each other (p == 0) give only the last index: it is drawn last
// and covers the others.
IndexRange visibleRange(qint64 o, qint64 p, qint64 s, qint64 n, qint64 lo, qint64 hi)
{
    IndexRange r;
    if (n <= 0 || hi <= lo || s <= 0)
        return r;
    if (p == 0) {
        if (o < hi && o + s > lo)
            r = {n - 1, n};
        return r;
    }
    if (p > 0) {
        r.first = floorDiv(lo - s - o, p);
        r.last = floorDiv(hi - o - 1, p) + 1;
    } else {
        const qint64 q = -p;
        r.first = floorDiv(o - hi, q);
        r.last = floorDiv(o + s - lo - 1, q) + 1;
    }
    r.first = std::clamp<qint64>(r.first, 0, n);
    r.last = std::clamp<qint64>(r.last, r.first, n);
    return r;
}

} // namespace

TLedMeter::TLedMeter(QWidget *parent) : TGraphicControl(parent)
{
    FLevels.assign(1, 0.0f);
    resize(20, 100);
    FColorNodes = new TColorNodeCollection(this);
    FMinLevel = 0.0f;
    FSegmentSize = 8;
    FGapSize = 2;
    FOrientation = loVertical;
    FStyle = lsNormal;
    FAutoZeroInterval = 50;
    FLayoutStale = true;
    LoadColorScheme(1);
    FLevels.assign(1, 0.0f);
}

TLedMeter::~TLedMeter()
{
    delete FColorNodes;
    FColorNodes = nullptr;
    FAutoZeroTimer.reset();
}

float TLedMeter::MaxLevel() const
{
    const int count = FColorNodes ? FColorNodes->Count() : 0;
    return count > 0 ? FColorNodes->Items(count - 1)->Level() : 0.0f;
}

float TLedMeter::MinLevel() const
{
    return FStyle == lsBiDirectional ? -MaxLevel() : FMinLevel;
}

float TLedMeter::LevelRange() const
{
    return MaxLevel() - MinLevel();
}

void TLedMeter::SetColorNodes(const TColorNodeCollection *Value)
{
    if (Value)
        FColorNodes->Assign(Value);
}

void TLedMeter::SetMinLevel(float Value)
{
    if (Value == FMinLevel)
        return;
    FMinLevel = Value;
    Changed();
}

void TLedMeter::SetBarCount(int Value)
{
    Value = std::clamp(Value, 1, MaxBarCount);
    if (Value == BarCount())
        return;
    FLevels.resize(size_t(Value), 0.0f);
    Changed();
}

void TLedMeter::SetSegmentSize(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FSegmentSize)
        return;
    FSegmentSize = Value;
    Changed();
}

void TLedMeter::SetGapSize(int Value)
{
    if (Value == FGapSize)
        return;
    FGapSize = Value;
    Changed();
}

void TLedMeter::SetOrientation(TOrientation Value)
{
    if (Value == FOrientation || !DisplayControls::IsEnumValue(Value))
        return;
    FOrientation = Value;
    resize(height(), width());
    // A layout that places the meter decides its size again at once, as the
    // alignment would.
    if (QWidget *parent = parentWidget(); parent && parent->layout() && parent->layout()->indexOf(this) >= 0) {
        parent->layout()->invalidate();
        parent->layout()->activate();
    }
    Changed();
}

void TLedMeter::SetStyle(TStyle Value)
{
    if (Value == FStyle || !DisplayControls::IsEnumValue(Value))
        return;
    FStyle = Value;
    Changed();
}

void TLedMeter::SetAutoZero(bool Value)
{
    if (Value == AutoZero())
        return;
    if (Value) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(FAutoZeroInterval);
        connect(timer.get(), &QTimer::timeout, this, [this] {
            const QScopedValueRollback ticking(FAutoZeroTicking, true);
            AutoZeroTimer();
        });
        timer->start();
        FAutoZeroTimer = std::move(timer);
    } else {
        FAutoZeroTimer.reset();
    }
    Changed();
}

void TLedMeter::SetAutoZeroInterval(int Value)
{
    if (Value < 0 || Value == FAutoZeroInterval)
        return;
    FAutoZeroInterval = Value;
    if (FAutoZeroTimer)
        FAutoZeroTimer->setInterval(Value);
}

float TLedMeter::Levels(int Index) const
{
    return Index >= 0 && Index < BarCount() ? FLevels[size_t(Index)] : 0.0f;
}

void TLedMeter::SetLevels(int Index, float Value)
{
    if (Index < 0 || Index >= BarCount())
        return;
    float &level = FLevels[size_t(Index)];
    if (Value == level) // a NaN never equals
        return;
    level = Value;
    StartAutoZero();
    levelsChanged();
}

void TLedMeter::LoadColorScheme(int Scheme)
{
    FColorNodes->Clear();
    const SchemeNode *nodes = nullptr;
    size_t count = 0;
    switch (Scheme) {
    case 0:
        nodes = kSimple;
        count = std::size(kSimple);
        break;
    case 1:
        nodes = kSound;
        count = std::size(kSound);
        break;
    case 2:
        nodes = kRainbow;
        count = std::size(kRainbow);
        break;
    default:
        return;
    }
    // Every addition and every setter reports a change, and a handler of
    // OnChange may free the node being set: it is written only while it lives.
    for (size_t i = 0; i < count; ++i) {
        const QPointer<TColorNode> node = FColorNodes->Add();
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
    FLayoutStale = true;
    Invalidate();
    emit OnChange(this);
}

void TLedMeter::levelsChanged()
{
    Invalidate();
    emit OnChange(this);
}

void TLedMeter::StartAutoZero()
{
    if (FAutoZeroTimer && !FAutoZeroTimer->isActive())
        FAutoZeroTimer->start();
}

void TLedMeter::Resize()
{
    FLayoutStale = true;
}

void TLedMeter::EnabledChanged()
{
    Invalidate();
}

void TLedMeter::changeEvent(QEvent *event)
{
    TGraphicControl::changeEvent(event);
    // System colours among the nodes are resolved in the layout.
    if (event->type() == QEvent::PaletteChange) {
        FLayoutStale = true;
        Invalidate();
    }
}

void TLedMeter::UpdateLayout()
{
    if (FLayoutStale || FLayout.ClientRect != ClientRect())
        computeLayout();
    FLayoutStale = false;
}

void TLedMeter::computeLayout()
{
    TLedMeterLayout &L = FLayout;
    L.ClientRect = ClientRect();
    const qint64 n = BarCount();
    const qint64 g = FGapSize;
    L.BarCount = int(n);
    L.Gap = FGapSize;

    const qint64 width = qint64(L.ClientRect.Right) - L.ClientRect.Left;
    const qint64 height = qint64(L.ClientRect.Bottom) - L.ClientRect.Top;
    const qint64 across = FOrientation == loVertical ? width : height;
    const qint64 along = FOrientation == loVertical ? height : width;

    L.SegmentSize = FSegmentSize != 0 ? FSegmentSize : (across - g * (n - 1)) / n;
    L.SegmentPitch = L.SegmentSize + g;
    // No whole segment fits a pitch of 0 or less: one segment, as when the
    // bar is too short for two.
    qint64 count = L.SegmentPitch > 0 ? (along + g) / L.SegmentPitch : 1;
    count = std::clamp<qint64>(count, 1, MaxSegmentCount);
    if (FStyle == lsBiDirectional && count % 2 == 0)
        --count;
    L.SegmentCount = int(count);
    L.BarWidth = (across - g * (n - 1)) / n;
    L.BarPitch = L.BarWidth + g;
    L.Offset = (along - count * L.SegmentPitch) / 2;
    L.BarsExtent = n * L.BarPitch;
    L.SegmentsExtent = count * L.SegmentPitch;

    const size_t segments = size_t(count);
    L.NodeIndex.assign(segments, 0);
    L.SegmentLevel.assign(segments, 0.0f);
    L.Half = 0;
    L.LevelStep = 0.0f;
    if (FStyle == lsNormal) {
        if (count >= 2)
            L.LevelStep = LevelRange() / float(count - 1);
        for (size_t j = 0; j < segments; ++j)
            L.SegmentLevel[j] = float(j) * L.LevelStep + FMinLevel;
        FColorNodes->LookupNodes(L.SegmentLevel.data(), int(count), L.NodeIndex.data());
    } else {
        const int half = int(count / 2);
        L.Half = half;
        if (half >= 1)
            L.LevelStep = MaxLevel() / float(half);
        // Levels of the centre and the segments above it, looked up in order
        // of increasing distance from the centre and mirrored below it.
        for (int j = 0; j <= half; ++j)
            L.SegmentLevel[size_t(half + j)] = float(j) * L.LevelStep;
        FColorNodes->LookupNodes(L.SegmentLevel.data() + half, half + 1, L.NodeIndex.data() + half);
        for (int j = 1; j <= half; ++j) {
            L.NodeIndex[size_t(half - j)] = L.NodeIndex[size_t(half + j)];
            L.SegmentLevel[size_t(half - j)] = float(-j) * L.LevelStep;
        }
    }

    L.OnColors.assign(segments, QColor(Qt::black));
    L.OffColors.assign(segments, QColor(Qt::black));
    if (FColorNodes->Count() > 0) {
        for (size_t k = 0; k < segments; ++k) {
            const TColorNode *node = FColorNodes->Items(L.NodeIndex[k]);
            L.OnColors[k] = DisplayControls::ColorToQColor(node->OnColor());
            L.OffColors[k] = DisplayControls::ColorToQColor(node->OffColor());
        }
    }
}

bool TLedMeter::SegmentLit(int Bar, int Segment) const
{
    if (!isEnabled() || Segment < 0 || Segment >= FLayout.SegmentCount)
        return false;
    const float level = Levels(Bar);
    const float segmentLevel = FLayout.SegmentLevel[size_t(Segment)];
    if (FStyle == lsNormal)
        return Segment == 0 || segmentLevel <= level;
    const int c = FLayout.Half;
    if (Segment == c)
        return true;
    return Segment > c ? segmentLevel <= level : segmentLevel >= level;
}

TSegmentRect TLedMeter::SegmentRect(int Bar, int Segment) const
{
    const TLedMeterLayout &L = FLayout;
    const qint64 b = Bar;
    const qint64 k = Segment;
    TSegmentRect r;
    if (FOrientation == loVertical) {
        r.Left = L.ClientRect.Left + b * L.BarPitch;
        r.Top = L.ClientRect.Bottom - L.Offset - k * L.SegmentPitch - L.SegmentSize;
        r.Right = r.Left + L.BarWidth;
        r.Bottom = r.Top + L.SegmentSize;
    } else {
        r.Left = L.ClientRect.Left + L.Offset + k * L.SegmentPitch;
        r.Top = L.ClientRect.Bottom - (b + 1) * L.BarPitch + L.Gap;
        r.Right = r.Left + L.SegmentSize;
        r.Bottom = r.Top + L.BarWidth;
    }
    return r;
}

void TLedMeter::Paint()
{
    UpdateLayout();
    DrawMeter();
}

void TLedMeter::DrawMeter()
{
    const TLedMeterLayout &L = FLayout;
    if (FColorNodes->Count() == 0 || L.BarWidth <= 0 || L.SegmentSize <= 0)
        return;
    QPainter *painter = Canvas()->Painter();
    const TRect &clip = Canvas()->ClipRect();
    const bool vertical = FOrientation == loVertical;
    const bool enabled = isEnabled();
    const qint64 left = L.ClientRect.Left;
    const qint64 bottom = L.ClientRect.Bottom;
    const qint64 n = L.BarCount;
    const qint64 count = L.SegmentCount;

    // Where bar b and segment k start across and along the bars.
    qint64 barOrigin, barStep, segOrigin, segStep;
    if (vertical) {
        barOrigin = left;
        barStep = L.BarPitch;
        segOrigin = bottom - L.Offset - L.SegmentSize;
        segStep = -L.SegmentPitch;
    } else {
        barOrigin = bottom - L.BarPitch + L.Gap;
        barStep = -L.BarPitch;
        segOrigin = left + L.Offset;
        segStep = L.SegmentPitch;
    }
    const IndexRange bars = vertical
                                ? visibleRange(barOrigin, barStep, L.BarWidth, n, clip.Left, clip.Right)
                                : visibleRange(barOrigin, barStep, L.BarWidth, n, clip.Top, clip.Bottom);
    const IndexRange segs = vertical
                                ? visibleRange(segOrigin, segStep, L.SegmentSize, count, clip.Top, clip.Bottom)
                                : visibleRange(segOrigin, segStep, L.SegmentSize, count, clip.Left, clip.Right);
    if (bars.first >= bars.last || segs.first >= segs.last)
        return;

    const float *segmentLevel = L.SegmentLevel.data();
    const QColor *onColors = L.OnColors.data();
    const QColor *offColors = L.OffColors.data();
    const qint64 half = L.Half;
    const bool normal = FStyle == lsNormal;

    for (qint64 b = bars.first; b < bars.last; ++b) {
        const float level = FLevels[size_t(b)];
        const qint64 across = barOrigin + b * barStep;
        const qint64 a0 = std::max(across, qint64(vertical ? clip.Left : clip.Top));
        const qint64 a1 = std::min(across + L.BarWidth, qint64(vertical ? clip.Right : clip.Bottom));
        if (a0 >= a1)
            continue;
        auto fill = [&](qint64 k) {
            bool lit = false;
            if (enabled) {
                if (normal)
                    lit = k == 0 || segmentLevel[k] <= level;
                else
                    lit = k == half || (k > half ? segmentLevel[k] <= level : segmentLevel[k] >= level);
            }
            const qint64 along = segOrigin + k * segStep;
            const qint64 s0 = std::max(along, qint64(vertical ? clip.Top : clip.Left));
            const qint64 s1 = std::min(along + L.SegmentSize, qint64(vertical ? clip.Bottom : clip.Right));
            if (s0 >= s1)
                return;
            const QColor &color = lit ? onColors[k] : offColors[k];
            if (vertical)
                painter->fillRect(QRect(int(a0), int(s0), int(a1 - a0), int(s1 - s0)), color);
            else
                painter->fillRect(QRect(int(s0), int(a0), int(s1 - s0), int(a1 - a0)), color);
        };
        if (normal) {
            for (qint64 k = segs.first; k < segs.last; ++k)
                fill(k);
        } else {
            // From the centre to the far end, then from below the centre to
            // the near end.
            for (qint64 k = std::max(half, segs.first); k < segs.last; ++k)
                fill(k);
            for (qint64 k = std::min(half - 1, segs.last - 1); k >= segs.first; --k)
                fill(k);
        }
    }
}

bool TLedMeter::LevelAt(int X, int Y, int &BarIndex, int &SegmentIndex, float &Level)
{
    UpdateLayout();
    const TLedMeterLayout &L = FLayout;
    const qint64 l = L.ClientRect.Left;
    const qint64 t = L.ClientRect.Top;
    const qint64 x = X;
    const qint64 y = Y;
    qint64 bar, segment;
    // An extent above 0 means a pitch above 0, so the divisions are safe.
    if (FOrientation == loVertical) {
        if (!(l <= x && x < l + L.BarsExtent && t + L.Offset <= y && y < t + L.Offset + L.SegmentsExtent))
            return false;
        bar = (x - l) / L.BarPitch;
        segment = (t + L.Offset + L.SegmentsExtent - y) / L.SegmentPitch;
    } else {
        if (!(l + L.Offset <= x && x < l + L.Offset + L.SegmentsExtent && t <= y && y < t + L.BarsExtent))
            return false;
        bar = (L.BarCount - 1) - (y - t) / L.BarPitch;
        segment = (x - l - L.Offset) / L.SegmentPitch;
    }
    BarIndex = int(bar);
    SegmentIndex = int(segment);
    if (FStyle == lsNormal)
        Level = float(SegmentIndex) * L.LevelStep + FMinLevel;
    else
        Level = float(SegmentIndex - L.Half) * L.LevelStep;
    return true;
}

void TLedMeter::AutoZeroTimer()
{
    UpdateLayout();
    int count = BarCount();
    // A level that a step cannot move towards rest (a NaN, an infinite
    // level, a step of 0 or less, or one too small against the level to
    // change it in single precision) goes to rest at once, so that every
    // level reaches rest and the timer stops.
    if (FStyle == lsNormal) {
        const float step = LevelRange() / 10.0f;
        const float rest = FMinLevel;
        // Handlers of OnChange may change the bar count: it is read anew.
        for (int i = 0; i < BarCount(); ++i) {
            const float level = FLevels[size_t(i)];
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
        const float step = LevelRange() / 20.0f;
        for (int i = 0; i < BarCount(); ++i) {
            const float level = FLevels[size_t(i)];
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
    if (count <= 0 && FAutoZeroTimer)
        FAutoZeroTimer->stop();
}
