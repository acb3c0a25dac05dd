#pragma once
// A picture of an LED meter kept between paints: a paint brings the part it
// covers up to date and copies it onto the device with one drawImage.

#include "controls/LedMeterGeometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QtGlobal>
#include <vector>

class QPainter;
class TLedMeterPeaks;

/// The meter's segments in device pixels of an integer pixel ratio, gaps
/// and margins transparent (premultiplied ARGB32: the meter paints no
/// background, its parent shows in the gaps).
///
/// Every pixel row of a segment (vertical bars) or of a bar (horizontal
/// bars) is the same: a paint writes one row of each and copies it to the
/// others. That row is put together from rows of all segments lit and all
/// dark, kept with the picture: vertical bars copy, for each segment, the
/// neighbouring bars that show it alike with one copy; horizontal bars copy
/// each run of lit or dark segments with one. The cost so follows the area
/// and the number of runs rather than the number of segments. A copy of an opaque
/// pixel by SourceOver writes the colour a fill writes, bit for bit, on the
/// devices CopyRatio accepts.
///
/// Only the part a paint covers is brought up to date; pixels outside it
/// are shown only by a later paint, which covers them. The owner calls
/// Invalidate whenever the layout or the colours change: the picture is
/// cleared before its next use, so that no segment of an earlier layout
/// shows in a gap.
class TLedMeterPicture
{
public:
    /// The memory the picture of a meter may take.
    static constexpr qsizetype DefaultBudget = 16 * 1024 * 1024;

    /// What a paint shows.
    struct TState
    {
        const TLedMeterGeometry *Geometry = nullptr;
        const float *Levels = nullptr;     ///< of each bar
        const QColor *OnColors = nullptr;  ///< of each segment
        const QColor *OffColors = nullptr; ///< of each segment
        const TLedMeterPeaks *Peaks = nullptr;
        bool Enabled = true;
    };

    TLedMeterPicture() = default;
    ~TLedMeterPicture();
    TLedMeterPicture(const TLedMeterPicture &) = delete;
    TLedMeterPicture &operator=(const TLedMeterPicture &) = delete;

    qsizetype Budget() const { return m_budget; }
    /// A picture larger than `bytes` is not kept: the meter is then painted
    /// segment by segment. A budget below the bytes held frees them; 0
    /// always paints segment by segment.
    void SetBudget(qsizetype bytes);

    /// The layout or the colours changed.
    void Invalidate() { m_valid = false; }
    /// Frees the picture.
    void Release();

    /// Bytes held by the picture and its rows.
    qsizetype Bytes() const { return m_bytes; }
    /// Bytes held by the pictures of every meter alive.
    static qsizetype LiveBytes();

    /// The integer pixel ratio by which the picture can be copied onto
    /// `painter`'s device so that the copies equal fills, and the device
    /// position of the client origin; 0 when it cannot (a device other than
    /// a 32-bit raster image or pixmap, a rotation, a fractional scale, a
    /// composition mode other than SourceOver, an opacity).
    static int CopyRatio(const QPainter &painter, QPoint &origin);

    /// Paints `state` within `rect` (client coordinates, inside the client
    /// area) onto `painter` through the picture. False, and nothing painted,
    /// when the picture cannot serve: overlapping segments or bars (whose
    /// order of filling decides), a device CopyRatio refuses, a picture over
    /// the budget, colours that are not opaque, or a first picture of a
    /// large meter for a paint of a small part of it.
    bool Paint(QPainter &painter, const TState &state, const QRect &rect);

private:
    /// Makes the picture fit `state` at `ratio`; false when it cannot.
    bool prepare(const TState &state, int ratio, const QRect &rect);
    /// Brings the part of the picture within `rect` up to date.
    void compose(const TState &state, const QRect &rect);
    void setImage(QImage image);
    /// Counts the bytes held anew.
    void account();
    /// Bytes that a picture of `g` at `ratio` takes with its rows.
    static qint64 bytesFor(const TLedMeterGeometry &g, int ratio);
    /// Writes the rows of all segments lit and all dark.
    void makeRows(const TLedMeterGeometry &g);
    /// How a bar looks: its runs, its peak and its clip indicators (-1:
    /// none), and whether the picture shows all of it so.
    struct TLook
    {
        TLedMeterGeometry::TRuns Runs;
        int Peak = -1;
        int ClipAbove = -1;
        int ClipBelow = -1;
        bool Whole = false;
    };
    TLook look(const TState &state, int bar) const;
    /// The bars and segments that a band across and along the bars meets.
    struct TBand;
    void composeVertical(const TLedMeterGeometry &g, const TBand &band);
    void composeHorizontal(const TLedMeterGeometry &g, const TBand &band);

    QImage m_image;
    qsizetype m_budget = DefaultBudget;
    int m_ratio = 0;
    bool m_valid = false;
    // The colours of the segments and of the clip indicator, premultiplied.
    std::vector<QRgb> m_on;
    std::vector<QRgb> m_off;
    QRgb m_clip = 0;
    // A device row of the picture with every segment lit, and one with
    // every segment dark: one pair per segment for vertical bars (row k at
    // k * m_rowWidth), a single pair for horizontal ones.
    std::vector<QRgb> m_litRows;
    std::vector<QRgb> m_darkRows;
    qsizetype m_rowWidth = 0;
    // How each bar looks in the picture; for vertical bars, each bar's
    // state at the segment row a paint writes and where those states change.
    std::vector<TLook> m_looks;
    std::vector<quint8> m_lit;
    std::vector<quint64> m_changes;
    qsizetype m_bytes = 0;
};
