#pragma once
// Where an LED meter's bars and segments lie, and which level each segment
// stands for.

#include "controls/DisplayControlsLedMeterExport.h"
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class TLedMeter;

/// The geometry of a meter of a given client size: where each segment lies,
/// which segment lies at a point, the level each segment stands for and
/// which levels light it. Painting and LevelAt use it; so may anyone who
/// wants to know where a meter's segments lie:
///
/// \code
/// const TLedMeterGeometry geometry(meter->size(), *meter);
/// \endcode
///
/// Positions are in client coordinates. Lengths are whole pixels, kept in
/// 64 bits so that no setting can overflow them; a segment's rectangle may
/// lie partly or wholly outside the client area (a meter too short for one
/// segment, a huge gap).
///
/// Bars are numbered from 0: vertical bars from the left, horizontal ones
/// from the bottom. Segments are numbered from 0: upwards in a vertical bar,
/// to the right in a horizontal one. The remainder of the division of the
/// width (vertical) or height (horizontal) among the bars stays empty at
/// the right or the top.
class DISPLAYCONTROLSLEDMETER_EXPORT TLedMeterGeometry
{
public:
    /// A rectangle in 64-bit pixel coordinates, far edges exclusive.
    struct TSegmentRect
    {
        qint64 Left = 0;
        qint64 Top = 0;
        qint64 Right = 0;
        qint64 Bottom = 0;

        friend bool operator==(const TSegmentRect &a, const TSegmentRect &b)
        {
            return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
        }
        friend bool operator!=(const TSegmentRect &a, const TSegmentRect &b) { return !(a == b); }
    };

    /// The indices from First up to, not including, Last.
    struct TIndexRange
    {
        int First = 0;
        int Last = 0;

        bool IsEmpty() const { return First >= Last; }
    };

    /// Segments from First up to, not including, Last that are all lit or
    /// all dark.
    struct TRun
    {
        int First = 0;
        int Last = 0;
        bool Lit = false;
    };

    /// The segments of a bar, in order of index, as runs of lit and dark
    /// ones: at most MaxRuns, neighbours differ.
    struct TRuns
    {
        static constexpr int MaxRuns = 5;
        TRun Run[MaxRuns];
        int Count = 0;
    };

    /// Segments whose state differs between two levels: ranges in order of
    /// index, none touching the next (two at most from ChangedSpans: one on
    /// each side of the segment that is always lit).
    struct TSpans
    {
        static constexpr int MaxSpans = 2 * TRuns::MaxRuns;
        TIndexRange Span[MaxSpans];
        int Count = 0;
    };

    /// No bars and no segments: nothing to paint or hit.
    TLedMeterGeometry() = default;
    /// The geometry of `meter`'s settings (bar count, segment size, gap,
    /// orientation, style and scale) on a client area of `clientSize`.
    TLedMeterGeometry(const QSize &clientSize, const TLedMeter &meter);

    QSize ClientSize() const { return m_clientSize; }
    bool IsVertical() const { return m_vertical; }
    bool IsBiDirectional() const { return m_biDirectional; }

    int BarCount() const { return m_barCount; }
    /// Segments per bar, 1 to TLedMeter::MaxSegmentCount; odd in
    /// bi-directional style, so that there is a centre segment.
    int SegmentCount() const { return m_segmentCount; }
    /// The gap size: pixels between neighbouring segments and bars.
    int Gap() const { return m_gap; }
    /// Thickness of a bar across its axis.
    qint64 BarWidth() const { return m_barWidth; }
    qint64 BarPitch() const { return m_barWidth + m_gap; }
    /// Length of a segment along the bars.
    qint64 SegmentSize() const { return m_segmentSize; }
    qint64 SegmentPitch() const { return m_segmentSize + m_gap; }
    /// Space before the first segment along the bars (negative when the
    /// segments are longer than the bars).
    qint64 Offset() const { return m_offset; }
    /// BarCount() * BarPitch().
    qint64 BarsExtent() const { return m_barCount * BarPitch(); }
    /// SegmentCount() * SegmentPitch().
    qint64 SegmentsExtent() const { return m_segmentCount * SegmentPitch(); }
    /// Level difference of neighbouring segments; 0 with a single segment.
    float LevelStep() const { return m_levelStep; }
    /// The segment at level 0 in bi-directional style (always lit); 0 in
    /// normal style.
    int CenterSegment() const { return m_center; }

    /// Where bar `bar` starts across the bars: its left edge (vertical) or
    /// top edge (horizontal).
    qint64 BarStart(qint64 bar) const { return m_barOrigin + bar * m_barStep; }
    /// Where segment `segment` starts along the bars: its top edge
    /// (vertical) or left edge (horizontal).
    qint64 SegmentStart(qint64 segment) const { return m_segmentOrigin + segment * m_segmentStep; }
    /// The rectangle of segment `segment` of bar `bar`.
    TSegmentRect SegmentRect(int bar, int segment) const;

    /// The rectangle that segments `first` up to, not including, `last` of
    /// bar `bar` fill, with the gaps between them; empty (all 0) for an
    /// empty range.
    TSegmentRect SpanRect(int bar, int first, int last) const;
    /// The part of SpanRect that lies in the client area; empty for indices
    /// out of range.
    QRect SpanClientRect(int bar, int first, int last) const;

    /// The part of segment `segment` of bar `bar` that lies in the client
    /// area, for repainting that segment alone; empty for indices out of
    /// range and for segments wholly outside the client area.
    QRect SegmentClientRect(int bar, int segment) const;

    /// The bars that may meet the band from `low` up to, not including,
    /// `high` across the bars (x when vertical, y when horizontal); a few
    /// more at the ends do no harm. Bars that lie on top of each other (a
    /// pitch of 0) give only the last, which is drawn over the others.
    TIndexRange BarsWithin(qint64 low, qint64 high) const;
    /// The segments that may meet the band from `low` up to, not including,
    /// `high` along the bars (y when vertical, x when horizontal), in the
    /// same way.
    TIndexRange SegmentsWithin(qint64 low, qint64 high) const;

    /// The bar and segment at `point`, as LevelAt reports them: false when
    /// the point lies outside the segment area (from the first bar to the
    /// end of the last bar's pitch, from Offset() for SegmentsExtent()).
    /// The row of a vertical meter at Offset() reports the segment above
    /// the top one, SegmentCount().
    bool SegmentAt(const QPoint &point, int &bar, int &segment) const;

    /// The level that `segment` stands for (SegmentCount() included):
    /// normal style segment * LevelStep() + the minimum level,
    /// bi-directional (segment - CenterSegment()) * LevelStep().
    float SegmentLevel(int segment) const;

    /// Whether a bar at `level` lights `segment` of an enabled meter; false
    /// for segments out of range.
    bool IsLit(int segment, float level) const;
    /// The same, for a segment whose level SegmentLevel(segment) is already
    /// at hand: segment 0 and the centre segment are always lit; above them
    /// a segment is lit when its level is not above `level`, below the
    /// centre when its level is not below `level`. A NaN lights no more.
    bool Lights(int segment, float segmentLevel, float level) const
    {
        if (!m_biDirectional)
            return segment == 0 || segmentLevel <= level;
        if (segment == m_center)
            return true;
        return segment > m_center ? segmentLevel <= level : segmentLevel >= level;
    }

    /// The segments a bar at `level` lights on an enabled meter (IsLit), as
    /// runs: segment 0 (normal style) or the centre segment (bi-directional)
    /// lit, and on each side of it one run of lit segments and one of dark
    /// ones, either of which may be empty.
    TRuns Runs(float level) const;
    /// The segments that a bar at `from` and at `to` show in different
    /// states.
    TSpans ChangedSpans(float from, float to) const;

    /// The segment that a peak at `level` lights besides those its bar's
    /// level lights: of the segments `level` lights, the one furthest from
    /// segment 0 (normal style) or, on the level's side, from the centre
    /// (bi-directional). -1 for a NaN, which stands for no peak.
    int PeakSegment(float level) const;

    /// The segment that shows a latched clip indicator: the far end of the
    /// bar, and in bi-directional style for a clip below zero the near end.
    int ClipSegment(bool below) const { return m_biDirectional && below ? 0 : m_segmentCount - 1; }

private:
    QSize m_clientSize;
    bool m_vertical = true;
    bool m_biDirectional = false;
    int m_barCount = 0;
    int m_segmentCount = 0;
    int m_gap = 0;
    int m_center = 0;
    qint64 m_barWidth = 0;
    qint64 m_segmentSize = 0;
    qint64 m_offset = 0;
    // Bar b starts across the bars at m_barOrigin + b * m_barStep, segment
    // k along them at m_segmentOrigin + k * m_segmentStep.
    qint64 m_barOrigin = 0;
    qint64 m_barStep = 0;
    qint64 m_segmentOrigin = 0;
    qint64 m_segmentStep = 0;
    float m_minLevel = 0.0f;
    float m_levelStep = 0.0f;
};
