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
/// bars) is the same: a paint writes one row of each with one fill per
/// segment of each bar and copies that row to the others, so that its cost
/// follows the area rather than the number of segments. A copy of an opaque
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
        const float *Levels = nullptr;        ///< of each bar
        const float *SegmentLevels = nullptr; ///< of each segment
        const QColor *OnColors = nullptr;     ///< of each segment
        const QColor *OffColors = nullptr;    ///< of each segment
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

    /// Bytes held by the picture.
    qsizetype Bytes() const { return m_image.sizeInBytes(); }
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

    QImage m_image;
    qsizetype m_budget = DefaultBudget;
    int m_ratio = 0;
    bool m_valid = false;
    // The colours of the segments and of the clip indicator, premultiplied.
    std::vector<QRgb> m_on;
    std::vector<QRgb> m_off;
    QRgb m_clip = 0;
};
