#pragma once
// An LED bar meter: one or more bars of equal LED segments, vertical or
// horizontal, one-sided or centred on zero, whose segment colours follow a
// list of colour nodes, with an optional automatic fall-back of the levels.

#include "controls/ColorNodeCollection.h"
#include "controls/DisplayControlsLedMeterExport.h"
#include "controls/LedMeterGeometry.h"
#include "core/GraphicControl.h"

#include <QColor>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TLedMeterPeaks;
class TLedMeterPicture;
struct TLedMeterPeakFall;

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
class DISPLAYCONTROLSLEDMETER_EXPORT TLedMeter : public TGraphicControl
{
    Q_OBJECT
    // Properties of type float that can be written are published as double,
    // which Qt Designer's property editor edits; the values stay single
    // precision.

    /// Writing copies the given collection's nodes into the meter's own. Qt
    /// Designer cannot edit a collection: it sets ColorScheme.
    Q_PROPERTY(TColorNodeCollection *ColorNodes READ ColorNodes WRITE SetColorNodes DESIGNABLE false)
    /// Normal style: bottom of the scale. Bi-directional: reads -MaxLevel.
    Q_PROPERTY(double MinLevel READ MinLevel WRITE SetMinLevel)
    /// The level of bar 0.
    Q_PROPERTY(double Level READ Level WRITE SetLevel)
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
    /// Each bar also lights the segment of its highest recent level.
    Q_PROPERTY(bool PeakHold READ PeakHold WRITE SetPeakHold)
    /// Milliseconds a peak stays before it falls; 0: until ResetPeaks.
    Q_PROPERTY(int PeakHoldTime READ PeakHoldTime WRITE SetPeakHoldTime)
    /// A level that reaches it latches its bar's clip indicator; NaN: off.
    Q_PROPERTY(double ClipLevel READ ClipLevel WRITE SetClipLevel)
    /// The colour of a latched clip indicator, $BBGGRR. Qt Designer edits it
    /// as ClipQColor.
    Q_PROPERTY(TGraphicsColor ClipColor READ ClipColor WRITE SetClipColor DESIGNABLE false)
    /// ClipColor as a QColor, for Qt Designer's colour editor.
    Q_PROPERTY(QColor ClipQColor READ ClipQColor WRITE SetClipQColor)
    /// A mouse press on the meter clears the clip indicators.
    Q_PROPERTY(bool ClipResetOnClick READ ClipResetOnClick WRITE SetClipResetOnClick)
    /// Level units per second by which auto-zero lowers the levels, and
    /// released peaks fall; 0: auto-zero's step of the scale per tick.
    Q_PROPERTY(double FallRate READ FallRate WRITE SetFallRate)
    /// The built-in colour scheme the nodes hold: 0 Simple, 1 Sound, 2
    /// Rainbow, -1 when they hold none of them. Writing 0, 1 or 2 loads that
    /// scheme (LoadColorScheme); other values are ignored. This is what Qt
    /// Designer can set of the nodes; anything else is left to code.
    Q_PROPERTY(int ColorScheme READ ColorScheme WRITE SetColorScheme)

public:
    /// The direction in which the bars grow.
    enum TOrientation : int {
        loVertical,   ///< bars grow upwards; bar 0 is at the left
        loHorizontal, ///< bars grow to the right; bar 0 is at the bottom
    };
    Q_ENUM(TOrientation)

    /// The scale of the bars.
    enum TStyle : int {
        lsNormal,        ///< from the minimum level up to the top of the scale
        lsBiDirectional, ///< from minus to plus the top of the scale, zero in the centre segment
    };
    Q_ENUM(TStyle)

    /// The most bars a meter has; larger counts are lowered to it. More bars
    /// than any screen has pixels would only cost memory and time.
    static constexpr int MaxBarCount = 4096;
    /// The most segments a bar has; the rest of a longer bar stays empty
    /// margin, like the remainder of the segment division.
    static constexpr int MaxSegmentCount = 65536;
    /// The clip colour of a new meter: red.
    static constexpr TGraphicsColor DefaultClipColor = 0x0000FF;
    /// The peak hold time of a new meter, in milliseconds.
    static constexpr int DefaultPeakHoldTime = 1000;

    /// A 20 x 100 meter: one vertical bar at level 0, segment size 8, gap 2,
    /// normal style, minimum level 0, the Sound colour scheme, no auto-zero
    /// (interval 50 ms).
    explicit TLedMeter(QWidget *parent = nullptr);
    ~TLedMeter() override;

    TColorNodeCollection *ColorNodes() const { return m_colorNodes; }
    float MinLevel() const;
    float Level() const { return Levels(0); }
    int BarCount() const { return int(m_levels.size()); }
    int SegmentSize() const { return m_segmentSize; }
    int GapSize() const { return m_gapSize; }
    TOrientation Orientation() const { return m_orientation; }
    TStyle Style() const { return m_style; }
    bool AutoZero() const { return m_autoZeroTimer != nullptr; }
    int AutoZeroInterval() const { return m_autoZeroInterval; }
    float MaxLevel() const;
    float LevelRange() const;
    bool PeakHold() const;
    int PeakHoldTime() const;
    float ClipLevel() const;
    TGraphicsColor ClipColor() const;
    bool ClipResetOnClick() const;
    float FallRate() const;

    /// Copies the nodes of `value` (the collection's Assign); null is ignored.
    void SetColorNodes(const TColorNodeCollection *value);
    void SetMinLevel(float value);
    void SetLevel(float value) { SetLevels(0, value); }
    /// Below 1 gives 1, above MaxBarCount gives MaxBarCount; existing levels
    /// stay, new bars start at 0.
    void SetBarCount(int value);
    /// Negative values give 0.
    void SetSegmentSize(int value);
    void SetGapSize(int value);
    /// Also swaps width and height, transposes the size policy (unless one
    /// was set explicitly) and tells the layout that the size hint changed,
    /// as QProgressBar::setOrientation does. Values outside TOrientation are
    /// ignored.
    void SetOrientation(TOrientation value);
    /// Values outside TStyle are ignored.
    void SetStyle(TStyle value);
    /// On: creates the auto-zero timer, running; off: destroys it.
    void SetAutoZero(bool value);
    /// Negative values are refused (ignored). Fires no OnChange.
    void SetAutoZeroInterval(int value);
    /// Switching it either way clears the peaks.
    void SetPeakHold(bool value);
    /// Negative values give 0.
    void SetPeakHoldTime(int value);
    /// Bi-directional style compares magnitudes: a bar clips when its level
    /// reaches |value| or falls to -|value|. NaN switches the indicator off
    /// and clears it; any other value keeps latched indicators.
    void SetClipLevel(float value);
    void SetClipColor(TGraphicsColor value);
    void SetClipResetOnClick(bool value);
    /// Negative values and NaN are refused (ignored).
    void SetFallRate(float value);

    /// The peak of a bar: the level it holds, or falls from (in
    /// bi-directional style the level of the largest magnitude, with its
    /// sign). NaN while the bar has none (PeakHold off, or since ResetPeaks)
    /// and for an index out of range.
    Q_INVOKABLE float Peak(int index) const;
    /// Whether a bar's clip indicator is latched; false out of range.
    Q_INVOKABLE bool Clipped(int index) const;

    /// The level of a bar; an index out of range reads 0.
    float Levels(int index) const;
    /// Sets a bar's level unless it equals the stored one (a NaN always
    /// differs): switches the auto-zero timer on when it exists and fires
    /// OnChange. An index out of range is ignored. Also an equal level
    /// raises the peak (and starts its hold anew) or latches the clip
    /// indicator; OnClip then fires after OnChange.
    void SetLevels(int index, float value);

    /// The bar, segment and level at the point (x, y) in client coordinates
    /// (TLedMeterGeometry::SegmentAt and SegmentLevel). False, and the
    /// outputs untouched, when the point is outside the segment area.
    bool LevelAt(int x, int y, int &barIndex, int &segmentIndex, float &level);

    /// Replaces the colour nodes by a built-in scheme: 0 Simple, 1 Sound,
    /// 2 Rainbow. Any other number leaves no nodes. Clears, then appends
    /// each node and sets its Level, OnColor and OffColor; each step fires
    /// OnChange, whose handlers may edit the nodes (a node they free is not
    /// set further).
    void LoadColorScheme(int scheme);

    /// 0, 1 or 2 when the colour nodes equal those LoadColorScheme gives for
    /// that scheme, in number, order, levels and colours; -1 otherwise.
    int ColorScheme() const;
    /// LoadColorScheme(scheme) for 0, 1 and 2; other values are ignored.
    void SetColorScheme(int scheme);

    /// ClipColor as an opaque QColor (ColorToQColor); setting one drops the
    /// alpha.
    QColor ClipQColor() const { return DisplayControls::ColorToQColor(ClipColor()); }
    void SetClipQColor(const QColor &value) { SetClipColor(DisplayControls::QColorToColor(value)); }

    /// \name Qt-style setters
    /// What uic calls for the properties a Designer form sets: setX(v) is
    /// SetX(v).
    ///@{
    void setMinLevel(float value) { SetMinLevel(value); }
    void setLevel(float value) { SetLevel(value); }
    void setBarCount(int value) { SetBarCount(value); }
    void setSegmentSize(int value) { SetSegmentSize(value); }
    void setGapSize(int value) { SetGapSize(value); }
    void setOrientation(TOrientation value) { SetOrientation(value); }
    void setStyle(TStyle value) { SetStyle(value); }
    void setAutoZero(bool value) { SetAutoZero(value); }
    void setAutoZeroInterval(int value) { SetAutoZeroInterval(value); }
    void setColorScheme(int scheme) { SetColorScheme(scheme); }
    void setPeakHold(bool value) { SetPeakHold(value); }
    void setPeakHoldTime(int value) { SetPeakHoldTime(value); }
    void setClipLevel(float value) { SetClipLevel(value); }
    void setClipQColor(const QColor &value) { SetClipQColor(value); }
    void setClipResetOnClick(bool value) { SetClipResetOnClick(value); }
    void setFallRate(float value) { SetFallRate(value); }
    ///@}

    /// Marks the layout stale, requests a repaint and fires OnChange.
    void Changed();

    /// Bars 20 pixels thick with 10 segments each (11 in bi-directional
    /// style), with their gaps, across and along the orientation: a new
    /// meter's 20 x 100. The size policy is Preferred across the bars and
    /// Expanding along them.
    QSize sizeHint() const override;
    /// Bars 4 pixels thick with 2 segments each (3 in bi-directional style).
    QSize minimumSizeHint() const override;

    /// One tick of the auto-zero timer (the timer calls it; so may a test).
    void AutoZeroTimer();
    /// The auto-zero timer while AutoZero is on, else null.
    QTimer *AutoZeroTimerObject() const { return m_autoZeroTimer.get(); }
    /// True while a tick of the auto-zero timer writes the levels, so that
    /// an OnChange handler can tell the meter's own changes from those of
    /// its callers (a direct call of AutoZeroTimer is a caller's).
    bool AutoZeroTicking() const { return m_autoZeroTicking; }

public slots:
    /// Clears every bar's peak.
    void ResetPeaks();
    /// Clears every bar's clip indicator.
    void ResetClip();

signals:
    /// After every change of a property, a level or the colour nodes.
    void OnChange(TLedMeter *Sender);
    /// A bar's clip indicator latched: once until it is reset.
    void OnClip(TLedMeter *Sender, int BarIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// Clears the clip indicators first when ClipResetOnClick is set.
    void mousePressEvent(QMouseEvent *event) override;

    /// Brings the layout (the geometry and the colours of the segments) up
    /// to date when it is stale or the size has changed. Painting, LevelAt
    /// and the auto-zero tick call it.
    void updateLayout();
    /// Whether the layout must be recomputed before its next use.
    bool layoutStale() const { return m_layoutStale; }
    /// The geometry of the layout as last computed.
    const TLedMeterGeometry &layoutGeometry() const { return m_geometry; }
    /// The colour node of each segment in the layout as last computed.
    const std::vector<int> &segmentNodes() const { return m_nodeIndex; }

    /// Replaces the monotonic clock (milliseconds) that times peak holds
    /// and FallRate; null restores the default, a QElapsedTimer.
    void setClock(std::function<qint64()> clock);
    /// One tick of the peak timer, which runs while a peak waits for its
    /// hold to end or falls (the timer calls it; so may a test).
    void peakFallTimer();
    /// The peak timer while one runs or waits, else null.
    QTimer *peakTimerObject() const { return m_peakTimer.get(); }

    /// The memory that the picture of the meter kept between paints may
    /// take (16 MB unless set). A meter whose picture would take more paints
    /// segment by segment; 0 always does.
    void setPaintCacheBudget(qsizetype bytes);
    /// The bytes that picture holds now.
    qsizetype paintCacheBytes() const;

private:
    void startAutoZero();
    /// Peak and clip of a level written to `bar`; true when the clip
    /// indicator of the bar latched.
    bool takeLevel(int bar, float value);
    /// Starts the peak timer when the peak of `bar` will fall.
    void startPeakFall(int bar);
    /// How released peaks fall now.
    TLedMeterPeakFall peakFallSettings() const;
    /// Repaints one segment, or all of the meter while the layout is stale.
    void updateSegment(int bar, int segment);
    /// Repaints the segments of `bar` that show differently at level `to`
    /// than at `from`, or all of the meter while the layout is stale.
    void updateLevel(int bar, float from, float to);
    /// Repaints `rect` (nothing when it is empty).
    void updateRect(const QRect &rect);

    TColorNodeCollection *m_colorNodes = nullptr;
    float m_minLevel = 0.0f;
    std::vector<float> m_levels;
    int m_segmentSize = 8;
    int m_gapSize = 2;
    TOrientation m_orientation = loVertical;
    TStyle m_style = lsNormal;

    // The layout: kept from one change of size or settings to the next, so
    // that a paint only fills rectangles.
    TLedMeterGeometry m_geometry;
    std::vector<float> m_segmentLevels; ///< the level of each segment
    std::vector<int> m_nodeIndex;       ///< the colour node of each segment
    std::vector<QColor> m_onColors;     ///< bright colour of each segment
    std::vector<QColor> m_offColors;    ///< dark colour of each segment
    bool m_layoutStale = true;

    std::unique_ptr<QTimer> m_autoZeroTimer;
    int m_autoZeroInterval = 50;
    bool m_autoZeroTicking = false;
    qint64 m_lastAutoZeroTick = 0;

    std::unique_ptr<TLedMeterPicture> m_picture;
    // What has been asked to repaint since the last paint.
    int m_pendingRects = 0;
    QRect m_pendingBounds;
    std::unique_ptr<TLedMeterPeaks> m_peaks;
    std::unique_ptr<QTimer> m_peakTimer;
    qint64 m_lastPeakFall = 0;
};

using TOrientation = TLedMeter::TOrientation;
using TStyle = TLedMeter::TStyle;
