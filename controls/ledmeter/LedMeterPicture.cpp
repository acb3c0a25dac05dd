#include "controls/ledmeter/LedMeterPicture.h"

#include "controls/LedMeterPeaks.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// The most device pixels per client pixel that a picture is kept for.
constexpr int kMaxRatio = 8;

/// Bytes held by the pictures of every meter: only the user-interface
/// thread paints.
qsizetype g_liveBytes = 0;

/// An opaque colour as a premultiplied pixel; false for any other.
bool opaquePixel(const QColor &color, QRgb &pixel)
{
    pixel = color.rgba();
    return qAlpha(pixel) == 255;
}

} // namespace

TLedMeterPicture::~TLedMeterPicture()
{
    Release();
}

void TLedMeterPicture::SetBudget(qsizetype bytes)
{
    m_budget = std::max<qsizetype>(bytes, 0);
    if (Bytes() > m_budget)
        Release();
}

void TLedMeterPicture::Release()
{
    setImage(QImage());
    m_valid = false;
}

qsizetype TLedMeterPicture::LiveBytes()
{
    return g_liveBytes;
}

void TLedMeterPicture::setImage(QImage image)
{
    g_liveBytes -= m_image.sizeInBytes();
    m_image = std::move(image);
    g_liveBytes += m_image.sizeInBytes();
}

int TLedMeterPicture::CopyRatio(const QPainter &painter, QPoint &origin)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice())
        return 0;
    // Copies of opaque premultiplied pixels write what a fill writes on
    // 32-bit devices in RGB32 or premultiplied ARGB32; other formats convert
    // on the way, which a fill may do differently.
    const QPaintDevice *device = engine->paintDevice();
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

bool TLedMeterPicture::prepare(const TState &state, int ratio, const QRect &rect)
{
    const TLedMeterGeometry &g = *state.Geometry;
    // A negative gap makes neighbours overlap, where the order of the fills
    // decides: those meters are painted segment by segment.
    if (g.Gap() < 0 || g.BarWidth() <= 0 || g.SegmentSize() <= 0)
        return false;
    // Client sizes are below 2^24 and the ratio at most 8: no overflow.
    const QSize client = g.ClientSize();
    const qint64 bytes = qint64(client.width()) * ratio * client.height() * ratio * qint64(sizeof(QRgb));
    if (bytes <= 0 || bytes > m_budget) {
        Release();
        return false;
    }
    const QSize size = client * ratio;
    if (m_valid && m_ratio == ratio && m_image.size() == size)
        return true;

    // The colours of this layout, all opaque.
    const int count = g.SegmentCount();
    m_on.resize(size_t(count));
    m_off.resize(size_t(count));
    bool opaque = true;
    for (int k = 0; k < count; ++k) {
        opaque = opaquePixel(state.OnColors[k], m_on[size_t(k)]) && opaque;
        opaque = opaquePixel(state.OffColors[k], m_off[size_t(k)]) && opaque;
    }
    if (state.Peaks && state.Peaks->ClipOn())
        opaque = opaquePixel(state.Peaks->ClipQColor, m_clip) && opaque;
    if (!opaque)
        return false;

    if (m_image.size() != size) {
        // A first picture of a large meter is not made for a paint of a
        // small part of it: a huge meter painted through a small region
        // holds nothing.
        if (qint64(rect.width()) * rect.height() * 4 < qint64(client.width()) * client.height())
            return false;
        setImage(QImage()); // the old one goes first
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        setImage(std::move(image));
    }
    m_image.fill(Qt::transparent);
    m_ratio = ratio;
    m_valid = true;
    return true;
}

void TLedMeterPicture::compose(const TState &state, const QRect &rect)
{
    const TLedMeterGeometry &g = *state.Geometry;
    const qint64 r = m_ratio;
    const bool vertical = g.IsVertical();
    const qint64 acrossLow = vertical ? rect.left() : rect.top();
    const qint64 acrossHigh = acrossLow + (vertical ? rect.width() : rect.height());
    const qint64 alongLow = vertical ? rect.top() : rect.left();
    const qint64 alongHigh = alongLow + (vertical ? rect.height() : rect.width());
    const TLedMeterGeometry::TIndexRange bars = g.BarsWithin(acrossLow, acrossHigh);
    const TLedMeterGeometry::TIndexRange segments = g.SegmentsWithin(alongLow, alongHigh);
    if (bars.IsEmpty() || segments.IsEmpty())
        return;

    uchar *const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto row = [bits, stride](qint64 y) { return reinterpret_cast<QRgb *>(bits + y * stride); };

    const bool enabled = state.Enabled;
    const TLedMeterPeaks *peaks = enabled ? state.Peaks : nullptr;
    const bool peakHold = peaks && peaks->PeakHold;
    const bool clipOn = peaks && peaks->ClipOn();
    TLedMeterGeometry::TRuns dark;
    dark.Run[0] = {0, g.SegmentCount(), false};
    dark.Count = 1;

    // One device row of every segment of every bar: for vertical bars the
    // first row of each segment, for horizontal ones the first row of each
    // bar.
    for (int b = bars.First; b < bars.Last; ++b) {
        const qint64 across = g.BarStart(b);
        const qint64 a0 = std::max(across, acrossLow);
        const qint64 a1 = std::min(across + g.BarWidth(), acrossHigh);
        if (a0 >= a1)
            continue;
        const int peak = peakHold ? g.PeakSegment(peaks->Peak(b)) : -1;
        const quint8 clip = clipOn ? peaks->Clip(b) : quint8(TLedMeterPeaks::csNone);
        const int clipAbove = clip & TLedMeterPeaks::csAbove ? g.ClipSegment(false) : -1;
        const int clipBelow = clip & TLedMeterPeaks::csBelow ? g.ClipSegment(true) : -1;
        const TLedMeterGeometry::TRuns runs = enabled ? g.Runs(state.Levels[b]) : dark;
        for (int i = 0; i < runs.Count; ++i) {
            const TLedMeterGeometry::TRun &run = runs.Run[i];
            const QRgb *colors = run.Lit ? m_on.data() : m_off.data();
            const int last = std::min(run.Last, segments.Last);
            for (int k = std::max(run.First, segments.First); k < last; ++k) {
                const qint64 along = g.SegmentStart(k);
                const qint64 s0 = std::max(along, alongLow);
                const qint64 s1 = std::min(along + g.SegmentSize(), alongHigh);
                if (s0 >= s1)
                    continue;
                QRgb color = colors[k];
                if (k == peak)
                    color = m_on[size_t(k)];
                if (k == clipAbove || k == clipBelow)
                    color = m_clip;
                if (vertical)
                    std::fill(row(s0 * r) + a0 * r, row(s0 * r) + a1 * r, color);
                else
                    std::fill(row(a0 * r) + s0 * r, row(a0 * r) + s1 * r, color);
            }
        }
    }

    // The other rows are copies: across the whole band, gaps included
    // (transparent in the first row as in the others).
    const qint64 x0 = (vertical ? acrossLow : alongLow) * r;
    const size_t bytes = size_t((vertical ? acrossHigh - acrossLow : alongHigh - alongLow) * r) * sizeof(QRgb);
    auto copyRows = [&](qint64 low, qint64 high) {
        const QRgb *first = row(low * r) + x0;
        for (qint64 y = low * r + 1; y < high * r; ++y)
            std::memcpy(row(y) + x0, first, bytes);
    };
    if (vertical) {
        for (int k = segments.First; k < segments.Last; ++k) {
            const qint64 along = g.SegmentStart(k);
            const qint64 s0 = std::max(along, alongLow);
            const qint64 s1 = std::min(along + g.SegmentSize(), alongHigh);
            if (s0 < s1)
                copyRows(s0, s1);
        }
    } else {
        for (int b = bars.First; b < bars.Last; ++b) {
            const qint64 across = g.BarStart(b);
            const qint64 a0 = std::max(across, acrossLow);
            const qint64 a1 = std::min(across + g.BarWidth(), acrossHigh);
            if (a0 < a1)
                copyRows(a0, a1);
        }
    }
}

bool TLedMeterPicture::Paint(QPainter &painter, const TState &state, const QRect &rect)
{
    QPoint origin;
    const int ratio = CopyRatio(painter, origin);
    if (ratio == 0 || rect.isEmpty() || !prepare(state, ratio, rect))
        return false;
    // Copies in device pixels: no scaling on the way.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio), true);
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != origin.x() || t.dy() != origin.y()) {
        painter.setWorldTransform(world);
        return false;
    }
    compose(state, rect);
    const QRect source(rect.topLeft() * ratio, rect.size() * ratio);
    painter.drawImage(source.topLeft(), m_image, source);
    painter.setWorldTransform(world);
    return true;
}
