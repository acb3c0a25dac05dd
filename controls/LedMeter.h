#pragma once
// An LED bar meter: one or more bars of equal LED segments, vertical or
// horizontal, one-sided or centred on zero, whose segment colours follow a
// list of colour nodes, with an optional automatic fall-back of the levels.

#include "core/Collection.h"
#include "core/Color.h"
#include "core/GraphicControl.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTimer;
class TLedMeter;

namespace LedMeterEnums {
Q_NAMESPACE

/// The direction in which the bars grow.
enum TOrientation : int {
    loVertical,   ///< bars grow upwards; bar 0 is at the left
    loHorizontal, ///< bars grow to the right; bar 0 is at the bottom
};
Q_ENUM_NS(TOrientation)

/// The scale of the bars.
enum TStyle : int {
    lsNormal,        ///< from the minimum level up to the top of the scale
    lsBiDirectional, ///< from minus to plus the top of the scale, zero in the centre segment
};
Q_ENUM_NS(TStyle)
} // namespace LedMeterEnums

using LedMeterEnums::TOrientation;
using LedMeterEnums::TStyle;
using enum LedMeterEnums::TOrientation;
using enum LedMeterEnums::TStyle;

/// One colour band of a meter's scale: segments up to Level take OnColor when
/// lit and OffColor when dark.
class TColorNode : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(TGraphicsColor OnColor READ OnColor WRITE SetOnColor)
    Q_PROPERTY(TGraphicsColor OffColor READ OffColor WRITE SetOffColor)
    Q_PROPERTY(float Level READ Level WRITE SetLevel)

public:
    static constexpr TGraphicsColor DefaultOnColor = 0x91FF96;  ///< light green
    static constexpr TGraphicsColor DefaultOffColor = 0x1E3019; ///< dark green
    static constexpr float DefaultLevel = 1.0f;

    /// A node with the values of a new node; only a collection creates nodes
    /// (TColorNodeCollection::Add).
    explicit TColorNode(TCollection *Collection);

    TGraphicsColor OnColor() const { return FOnColor; }
    TGraphicsColor OffColor() const { return FOffColor; }
    /// Upper end of this node's band on the meter's scale.
    float Level() const { return FLevel; }

    /// The setters store a value that differs from the current one (a NaN
    /// level always differs) and report the change to the collection.
    void SetOnColor(TGraphicsColor Value);
    void SetOffColor(TGraphicsColor Value);
    void SetLevel(float Value);

    /// "Level N", N the position in the collection plus one.
    QString DisplayName() const override;

protected:
    /// Into another node: sets its OnColor, OffColor and Level, in this order,
    /// through their setters, to the values this node had when the copy
    /// began; stops when a handler of a change frees the destination.
    /// Anything else is refused.
    void AssignTo(TPersistent *Dest) const override;

private:
    TGraphicsColor FOnColor = DefaultOnColor;
    TGraphicsColor FOffColor = DefaultOffColor;
    float FLevel = DefaultLevel;
};

/// The colour nodes of a meter, in order of their levels (nothing sorts
/// them). Every change of the list or of a node runs the meter's Changed.
class TColorNodeCollection : public TOwnedCollection
{
    Q_OBJECT

public:
    /// An empty collection of TColorNode items owned by Meter (which may be
    /// null for a collection on its own).
    explicit TColorNodeCollection(TLedMeter *Meter);

    /// The node at Index; null when Index is out of range.
    TColorNode *Items(int Index) const;
    /// Appends a node with the values of a new node and returns it; null
    /// when a handler of the change (the meter's OnChange) has already freed
    /// it.
    TColorNode *Add();

    /// The node lookup for segments: for each of the Count levels, in order
    /// of increasing segment position, the index of the first node at or
    /// after the previous segment's node whose level is not below it (the
    /// last node for levels above every node). One forward scan over the
    /// nodes; a NaN level stops the scan. With no nodes every index is 0.
    void LookupNodes(const float *Levels, int Count, int *NodeIndex) const;

protected:
    void Update(TCollectionItem *Item) override;

private:
    TLedMeter *FMeter;
};

/// Geometry and colour table of a meter, derived from its size and settings.
/// Integer lengths are whole pixels, kept in 64 bits so that no
/// setting can overflow them.
struct TLedMeterLayout
{
    TRect ClientRect;
    qint64 Offset = 0;         ///< space before the first segment along the bars
    qint64 BarsExtent = 0;     ///< BarCount * BarPitch
    qint64 SegmentsExtent = 0; ///< SegmentCount * SegmentPitch
    int SegmentCount = 0;      ///< segments per bar
    int BarCount = 0;
    int Gap = 0;
    qint64 BarPitch = 0;     ///< BarWidth + Gap
    qint64 SegmentPitch = 0; ///< SegmentSize + Gap
    qint64 BarWidth = 0;     ///< thickness of a bar across its axis
    qint64 SegmentSize = 0;  ///< length of a segment along the bars
    float LevelStep = 0.0f;  ///< level difference of neighbouring segments (0 with one segment)
    int Half = 0;            ///< centre segment in bi-directional style
    std::vector<int> NodeIndex; ///< colour node of each segment

    // Kept for painting, so that a paint only fills rectangles.
    /// Normal style: the level of each segment (k * LevelStep + minimum);
    /// bi-directional: (k - Half) * LevelStep.
    std::vector<float> SegmentLevel;
    std::vector<QColor> OnColors;  ///< bright colour of each segment
    std::vector<QColor> OffColors; ///< dark colour of each segment
};

/// A rectangle in 64-bit pixel coordinates, far edges exclusive.
struct TSegmentRect
{
    qint64 Left = 0;
    qint64 Top = 0;
    qint64 Right = 0;
    qint64 Bottom = 0;

    friend constexpr bool operator==(const TSegmentRect &, const TSegmentRect &) = default;
};

/// An LED bar meter.
///
/// Each bar is a row (vertical: a column) of equal segments; a segment is
/// drawn in its node's OnColor when the bar's level reaches it and in its
/// OffColor otherwise. The top of the scale is the Level of the last colour
/// node. The meter paints only its segments: gaps and margins show its
/// parent.
///
/// \code
/// auto *meter = new TLedMeter(parent);
/// meter->SetBarCount(2);
/// meter->SetLevels(0, 0.8f);
/// meter->SetLevels(1, 0.6f);
/// meter->SetAutoZero(true);      // levels fall back to rest by themselves
/// \endcode
///
/// Handlers of OnChange may change the meter and edit its colour nodes, also
/// while LoadColorScheme or an auto-zero tick is under way. Deleting the
/// meter from inside one of its own signals (OnChange, the mouse signals,
/// and so from inside the auto-zero tick or LoadColorScheme) with a plain
/// delete is not safe, as for any Qt widget: the code that emitted the
/// signal may still use the meter afterwards. Use deleteLater(), which frees
/// it once control is back in the event loop.
class TLedMeter : public TGraphicControl
{
    Q_OBJECT
    /// Writing copies the given collection's nodes into the meter's own.
    Q_PROPERTY(TColorNodeCollection *ColorNodes READ ColorNodes WRITE SetColorNodes)
    /// Normal style: bottom of the scale. Bi-directional: reads -MaxLevel.
    Q_PROPERTY(float MinLevel READ MinLevel WRITE SetMinLevel)
    /// The level of bar 0.
    Q_PROPERTY(float Level READ Level WRITE SetLevel)
    /// Number of bars, 1 to MaxBarCount.
    Q_PROPERTY(int BarCount READ BarCount WRITE SetBarCount)
    /// Segment length along the bars in pixels; 0: as long as a bar is wide.
    Q_PROPERTY(int SegmentSize READ SegmentSize WRITE SetSegmentSize)
    /// Pixels between neighbouring segments and bars (may be negative).
    Q_PROPERTY(int GapSize READ GapSize WRITE SetGapSize)
    Q_PROPERTY(TOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TStyle Style READ Style WRITE SetStyle)
    /// Levels fall back to rest by themselves, one tenth of the scale per tick.
    Q_PROPERTY(bool AutoZero READ AutoZero WRITE SetAutoZero)
    /// Milliseconds between two auto-zero ticks, 0 or more.
    Q_PROPERTY(int AutoZeroInterval READ AutoZeroInterval WRITE SetAutoZeroInterval)
    /// The Level of the last colour node; 0 while there are none.
    Q_PROPERTY(float MaxLevel READ MaxLevel)
    /// MaxLevel - MinLevel.
    Q_PROPERTY(float LevelRange READ LevelRange)

public:
    /// The most bars a meter has; larger counts are lowered to it. More bars
    /// than any screen has pixels would only cost memory and time.
    static constexpr int MaxBarCount = 4096;
    /// The most segments a bar has; the rest of a longer bar stays empty
    /// margin, like the remainder of the segment division.
    static constexpr int MaxSegmentCount = 65536;

    /// A 20 x 100 meter: one vertical bar at level 0, segment size 8, gap 2,
    /// normal style, minimum level 0, the Sound colour scheme, no auto-zero
    /// (interval 50 ms).
    explicit TLedMeter(QWidget *parent = nullptr);
    ~TLedMeter() override;

    TColorNodeCollection *ColorNodes() const { return FColorNodes; }
    float MinLevel() const;
    float Level() const { return Levels(0); }
    int BarCount() const { return int(FLevels.size()); }
    int SegmentSize() const { return FSegmentSize; }
    int GapSize() const { return FGapSize; }
    TOrientation Orientation() const { return FOrientation; }
    TStyle Style() const { return FStyle; }
    bool AutoZero() const { return FAutoZeroTimer != nullptr; }
    int AutoZeroInterval() const { return FAutoZeroInterval; }
    float MaxLevel() const;
    float LevelRange() const;

    /// Copies the nodes of Value (the collection's Assign); null is ignored.
    void SetColorNodes(const TColorNodeCollection *Value);
    void SetMinLevel(float Value);
    void SetLevel(float Value) { SetLevels(0, Value); }
    /// Below 1 gives 1, above MaxBarCount gives MaxBarCount; existing levels
    /// stay, new bars start at 0.
    void SetBarCount(int Value);
    /// Negative values give 0.
    void SetSegmentSize(int Value);
    void SetGapSize(int Value);
    /// Also swaps width and height. Values outside TOrientation are ignored.
    void SetOrientation(TOrientation Value);
    /// Values outside TStyle are ignored.
    void SetStyle(TStyle Value);
    /// On: creates the auto-zero timer, running; off: destroys it.
    void SetAutoZero(bool Value);
    /// Negative values are refused (ignored). Fires no OnChange.
    void SetAutoZeroInterval(int Value);

    /// The level of a bar; an index out of range reads 0.
    float Levels(int Index) const;
    /// Sets a bar's level unless it equals the stored one (a NaN always
    /// differs): switches the auto-zero timer on when it exists and fires
    /// OnChange. An index out of range is ignored.
    void SetLevels(int Index, float Value);

    /// The bar, segment and level at the point (X, Y) in client coordinates.
    /// False, and the outputs untouched, when the point is outside the
    /// segment area.
    bool LevelAt(int X, int Y, int &BarIndex, int &SegmentIndex, float &Level);

    /// Replaces the colour nodes by a built-in scheme: 0 Simple, 1 Sound,
    /// 2 Rainbow. Any other number leaves no nodes. Clears, then appends
    /// each node and sets its Level, OnColor and OffColor; each step fires
    /// OnChange, whose handlers may edit the nodes (a node they free is not
    /// set further).
    void LoadColorScheme(int Scheme);

    /// Marks the layout stale, requests a repaint and fires OnChange.
    void Changed();

    /// Recomputes the layout when it is stale or the size changed.
    void UpdateLayout();
    /// The layout as last computed (call UpdateLayout first for a fresh one).
    const TLedMeterLayout &Layout() const { return FLayout; }
    bool LayoutStale() const { return FLayoutStale; }
    /// From the current layout: whether a segment is drawn bright, and where.
    bool SegmentLit(int Bar, int Segment) const;
    TSegmentRect SegmentRect(int Bar, int Segment) const;

    /// One tick of the auto-zero timer (the timer calls it; so may a test).
    void AutoZeroTimer();
    /// The auto-zero timer while AutoZero is on, else null.
    QTimer *AutoZeroTimerObject() const { return FAutoZeroTimer.get(); }
    /// True while a tick of the auto-zero timer writes the levels, so that
    /// an OnChange handler can tell the meter's own changes from those of
    /// its callers (a direct call of AutoZeroTimer is a caller's).
    bool AutoZeroTicking() const { return FAutoZeroTicking; }

signals:
    /// After every change of a property, a level or the colour nodes.
    void OnChange(TLedMeter *Sender);

protected:
    void Paint() override;
    void Resize() override;
    void EnabledChanged() override;
    void changeEvent(QEvent *event) override;

private:
    void StartAutoZero();
    void DrawMeter();
    void computeLayout();
    /// Repaints and fires OnChange without touching the layout (a level
    /// change: the layout does not depend on the levels).
    void levelsChanged();

    TColorNodeCollection *FColorNodes = nullptr;
    float FMinLevel = 0.0f;
    std::vector<float> FLevels;
    int FSegmentSize = 8;
    int FGapSize = 2;
    TOrientation FOrientation = loVertical;
    TStyle FStyle = lsNormal;
    TLedMeterLayout FLayout;
    bool FLayoutStale = true;
    std::unique_ptr<QTimer> FAutoZeroTimer;
    int FAutoZeroInterval = 50;
    bool FAutoZeroTicking = false;
};
