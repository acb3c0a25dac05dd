#include "controls/ledmeter/LedMeterStrips.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

/// The most device pixels per client pixel that the pictures are built for.
constexpr int kMaxRatio = 8;

/// Bytes held by the pictures of every meter: only the user-interface
/// thread paints.
qsizetype g_liveBytes = 0;

/// The band along the bars, inside the client area, that the segments of
/// `g` cover; empty when they cover none of it.
std::pair<qint64, qint64> segmentBand(const TLedMeterGeometry &g)
{
    const qint64 along = g.IsVertical() ? g.ClientSize().height() : g.ClientSize().width();
    const qint64 first = g.SegmentStart(0);
    const qint64 last = g.SegmentStart(g.SegmentCount() - 1);
    const qint64 low = std::max<qint64>(std::min(first, last), 0);
    const qint64 high = std::min<qint64>(std::max(first, last) + g.SegmentSize(), along);
    return {low, high};
}

} // namespace

TLedMeterStrips::~TLedMeterStrips()
{
    Release();
}

void TLedMeterStrips::SetBudget(qsizetype bytes)
{
    m_budget = std::max<qsizetype>(bytes, 0);
    if (m_bytes > m_budget)
        Release();
}

void TLedMeterStrips::Release()
{
    setImages(QImage(), QImage());
    m_valid = false;
}

qsizetype TLedMeterStrips::LiveBytes()
{
    return g_liveBytes;
}

void TLedMeterStrips::setImages(QImage lit, QImage dark)
{
    m_lit = std::move(lit);
    m_dark = std::move(dark);
    const qsizetype bytes = m_lit.sizeInBytes() + m_dark.sizeInBytes();
    g_liveBytes += bytes - m_bytes;
    m_bytes = bytes;
}

int TLedMeterStrips::CopyRatio(const QPainter &painter, QPoint &origin)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice())
        return 0;
    // Copies of opaque premultiplied pixels write what a fill writes on
    // 32-bit devices in RGB32 or premultiplied ARGB32; other formats convert
    // on the way, which a fill may do differently.
    QPaintDevice *device = engine->paintDevice();
    if (device->devType() == QInternal::Image) {
        const QImage::Format format = static_cast<const QImage *>(device)->format();
        if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
            return 0;
    } else if (device->devType() == QInternal::Pixmap) {
        if (static_cast<const QPixmap *>(device)->depth() != 32)
            return 0;
    } else {
        return 0;
    }
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return 0;
    // Whole client pixels map to whole device pixels, the same number each.
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.dx() != std::trunc(t.dx()) ||
        t.dy() != std::trunc(t.dy()) || std::abs(t.dx()) > 1e9 || std::abs(t.dy()) > 1e9)
        return 0;
    const qreal scale = t.m11();
    if (!(scale >= 1.0 && scale <= kMaxRatio) || scale != std::trunc(scale))
        return 0;
    origin = QPoint(int(t.dx()), int(t.dy()));
    return int(scale);
}

qint64 TLedMeterStrips::BytesFor(const TLedMeterGeometry &g, int ratio)
{
    // A negative gap makes neighbours overlap, where the order of the fills
    // decides: those meters are painted segment by segment.
    if (g.Gap() < 0 || g.BarWidth() <= 0 || g.SegmentSize() <= 0 || g.SegmentCount() <= 0 || ratio < 1 ||
        ratio > kMaxRatio)
        return -1;
    const auto [low, high] = segmentBand(g);
    if (low >= high)
        return -1;
    // Client sizes are below 2^24 and the ratio at most 8: no overflow.
    return 2 * (g.BarWidth() * ratio) * ((high - low) * ratio) * qint64(sizeof(quint32));
}

bool TLedMeterStrips::Build(const TLedMeterGeometry &g, const QColor *lit, const QColor *dark, int ratio)
{
    m_valid = false;
    const qint64 bytes = BytesFor(g, ratio);
    if (bytes < 0 || bytes > m_budget) {
        Release();
        return false;
    }
    const auto [low, high] = segmentBand(g);
    const qint64 across = g.BarWidth();
    const qint64 along = high - low;
    const QSize size = g.IsVertical() ? QSize(int(across * ratio), int(along * ratio))
                                      : QSize(int(along * ratio), int(across * ratio));
    if (m_lit.size() != size || m_dark.size() != size) {
        // The old pictures go first: both at once would be twice the budget.
        Release();
        QImage litImage(size, QImage::Format_ARGB32_Premultiplied);
        QImage darkImage(size, QImage::Format_ARGB32_Premultiplied);
        if (litImage.isNull() || darkImage.isNull())
            return false;
        setImages(std::move(litImage), std::move(darkImage));
    }
    m_lit.fill(Qt::transparent);
    m_dark.fill(Qt::transparent);

    QPainter litPainter(&m_lit);
    QPainter darkPainter(&m_dark);
    litPainter.scale(ratio, ratio);
    darkPainter.scale(ratio, ratio);
    const TLedMeterGeometry::TIndexRange segments = g.SegmentsWithin(low, high);
    for (int k = segments.First; k < segments.Last; ++k) {
        // The segment's part inside the band, in picture coordinates.
        const qint64 start = g.SegmentStart(k);
        const qint64 s0 = std::max(start, low) - low;
        const qint64 s1 = std::min(start + g.SegmentSize(), high) - low;
        if (s0 >= s1)
            continue;
        const QRect r = g.IsVertical() ? QRect(0, int(s0), int(across), int(s1 - s0))
                                       : QRect(int(s0), 0, int(s1 - s0), int(across));
        litPainter.fillRect(r, lit[k]);
        darkPainter.fillRect(r, dark[k]);
    }
    m_alongStart = low;
    m_alongEnd = high;
    m_ratio = ratio;
    m_valid = true;
    return true;
}

bool TLedMeterStrips::Draw(QPainter &painter, QPoint origin, const TLedMeterGeometry &g,
                           TLedMeterGeometry::TIndexRange bars, const float *levels, bool enabled, qint64 acrossLow,
                           qint64 acrossHigh, qint64 alongLow, qint64 alongHigh) const
{
    const qint64 bandLow = std::max(alongLow, m_alongStart);
    const qint64 bandHigh = std::min(alongHigh, m_alongEnd);
    if (bandLow >= bandHigh)
        return true;
    // Copies in device pixels: no scaling on the way.
    const int r = m_ratio;
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1.0 / r, 1.0 / r), true);
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != origin.x() || t.dy() != origin.y()) {
        painter.setWorldTransform(world);
        return false;
    }

    const bool vertical = g.IsVertical();
    const qint64 barWidth = g.BarWidth();
    TLedMeterGeometry::TRuns dark;
    dark.Run[0] = {0, g.SegmentCount(), false};
    dark.Count = 1;
    for (int b = bars.First; b < bars.Last; ++b) {
        const qint64 across = g.BarStart(b);
        const qint64 a0 = std::max(across, acrossLow);
        const qint64 a1 = std::min(across + barWidth, acrossHigh);
        if (a0 >= a1)
            continue;
        const TLedMeterGeometry::TRuns runs = enabled ? g.Runs(levels[b]) : dark;
        for (int i = 0; i < runs.Count; ++i) {
            const TLedMeterGeometry::TRun &run = runs.Run[i];
            const TLedMeterGeometry::TSegmentRect span = g.SpanRect(b, run.First, run.Last);
            const qint64 s0 = std::max(vertical ? span.Top : span.Left, bandLow);
            const qint64 s1 = std::min(vertical ? span.Bottom : span.Right, bandHigh);
            if (s0 >= s1)
                continue;
            const QImage &image = run.Lit ? m_lit : m_dark;
            const int sa = int((a0 - across) * r);
            const int sl = int((s0 - m_alongStart) * r);
            const int wa = int((a1 - a0) * r);
            const int wl = int((s1 - s0) * r);
            if (vertical)
                painter.drawImage(QPoint(int(a0 * r), int(s0 * r)), image, QRect(sa, sl, wa, wl));
            else
                painter.drawImage(QPoint(int(s0 * r), int(a0 * r)), image, QRect(sl, sa, wl, wa));
        }
    }
    painter.setWorldTransform(world);
    return true;
}
