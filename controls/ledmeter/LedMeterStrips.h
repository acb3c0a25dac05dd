#pragma once
// Two pictures of one bar of an LED meter, every segment lit and every
// segment dark, from which a paint copies each bar's runs of lit and dark
// segments: a few image copies per bar instead of one fill per segment.

#include "controls/LedMeterGeometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QtGlobal>

class QPainter;

/// The pictures of one bar, in device pixels of an integer pixel ratio.
/// Every bar of a meter has the same segments in the same colours, so one
/// pair serves all of them; peaks and clip indicators are painted over the
/// copies.
///
/// The pictures hold the part of the bar inside the client area, segments
/// in their colours and gaps transparent (ARGB32 premultiplied: the meter
/// paints no background, its parent shows in the gaps). A copy of an opaque
/// pixel by SourceOver is the colour a fill writes, bit for bit, on the
/// devices CopyRatio accepts.
///
/// The owner calls Invalidate whenever the layout or the colours change;
/// the pictures are rebuilt by the next Build. Enabled state is no part of
/// them: a disabled meter copies every run from the dark picture.
class TLedMeterStrips
{
public:
    /// The memory the two pictures of a meter may take.
    static constexpr qsizetype DefaultBudget = 16 * 1024 * 1024;

    TLedMeterStrips() = default;
    ~TLedMeterStrips();
    TLedMeterStrips(const TLedMeterStrips &) = delete;
    TLedMeterStrips &operator=(const TLedMeterStrips &) = delete;

    qsizetype Budget() const { return m_budget; }
    /// Pictures larger than `bytes` are not built; a smaller budget than
    /// the pictures held frees them. 0: always paint segment by segment.
    void SetBudget(qsizetype bytes);

    /// The layout or the colours changed: the pictures are out of date.
    void Invalidate() { m_valid = false; }
    /// Frees the pictures.
    void Release();

    /// Bytes held by the pictures.
    qsizetype Bytes() const { return m_bytes; }
    /// Bytes held by the pictures of every meter alive.
    static qsizetype LiveBytes();

    /// The integer pixel ratio by which the pictures can be copied onto
    /// `painter`'s device so that the copies equal fills, and the device
    /// position of the client origin; 0 when they cannot (a device other
    /// than a 32-bit raster image or pixmap, a rotation, a fractional
    /// scale, a composition mode other than SourceOver, an opacity).
    static int CopyRatio(const QPainter &painter, QPoint &origin);

    /// The bytes that the pictures of `geometry` at `ratio` take; -1 when
    /// they cannot stand for its segments (segments or bars that overlap,
    /// nothing inside the client area).
    static qint64 BytesFor(const TLedMeterGeometry &geometry, int ratio);

    /// Whether the pictures are up to date for `ratio`.
    bool IsReady(int ratio) const { return m_valid && m_ratio == ratio; }

    /// Builds the pictures of `geometry` at `ratio`: segment k filled with
    /// lit[k] in one, dark[k] in the other. False, and nothing held, when
    /// they do not fit the budget or cannot stand for the segments.
    bool Build(const TLedMeterGeometry &geometry, const QColor *lit, const QColor *dark, int ratio);

    /// Copies the runs of the bars `bars` at `levels` that meet the client
    /// band from `alongLow` to `alongHigh` along the bars and `acrossLow`
    /// to `acrossHigh` across them (what a paint must cover), onto
    /// `painter`, whose client origin lies at `origin` in device pixels.
    /// Dark runs only when `enabled` is false. The pictures must be ready.
    /// False, and nothing drawn, when the painter cannot copy them unscaled
    /// after all.
    bool Draw(QPainter &painter, QPoint origin, const TLedMeterGeometry &geometry, TLedMeterGeometry::TIndexRange bars,
              const float *levels, bool enabled, qint64 acrossLow, qint64 acrossHigh, qint64 alongLow,
              qint64 alongHigh) const;

private:
    void setImages(QImage lit, QImage dark);

    QImage m_lit;
    QImage m_dark;
    qsizetype m_bytes = 0;
    qsizetype m_budget = DefaultBudget;
    int m_ratio = 0;
    bool m_valid = false;
    // The client band along the bars that the pictures show.
    qint64 m_alongStart = 0;
    qint64 m_alongEnd = 0;
};
