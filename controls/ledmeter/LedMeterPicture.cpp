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
    // Swapped with empty ones: clear() would keep the memory.
    std::vector<QRgb>().swap(m_litRows);
    std::vector<QRgb>().swap(m_darkRows);
    std::vector<TLook>().swap(m_looks);
    std::vector<quint8>().swap(m_lit);
    std::vector<quint64>().swap(m_changes);
    account();
    m_valid = false;
}

qsizetype TLedMeterPicture::LiveBytes()
{
    return g_liveBytes;
}

void TLedMeterPicture::setImage(QImage image)
{
    m_image = std::move(image);
    account();
}

void TLedMeterPicture::account()
{
    const qsizetype bytes = m_image.sizeInBytes() +
        qsizetype((m_litRows.capacity() + m_darkRows.capacity()) * sizeof(QRgb) + m_looks.capacity() * sizeof(TLook) +
                  m_lit.capacity() + m_changes.capacity() * sizeof(quint64));
    g_liveBytes += bytes - m_bytes;
    m_bytes = bytes;
}

qint64 TLedMeterPicture::bytesFor(const TLedMeterGeometry &g, int ratio)
{
    // Client sizes are below 2^24, the ratio at most 8 and the segments at
    // most 65536: no overflow.
    const qint64 width = qint64(g.ClientSize().width()) * ratio;
    const qint64 height = qint64(g.ClientSize().height()) * ratio;
    const qint64 rows = g.IsVertical() ? g.SegmentCount() : 1;
    const qint64 perBar = qint64(sizeof(TLook) + 1 + TLedMeterGeometry::TRuns::MaxRuns * sizeof(quint64));
    return (width * height + 2 * rows * width) * qint64(sizeof(QRgb)) + g.BarCount() * perBar;
}

void TLedMeterPicture::makeRows(const TLedMeterGeometry &g)
{
    const qint64 r = m_ratio;
    const qint64 width = m_rowWidth;
    const int count = g.SegmentCount();
    const bool vertical = g.IsVertical();
    m_litRows.assign(size_t(vertical ? count * width : width), 0);
    m_darkRows.assign(m_litRows.size(), 0);
    if (vertical) {
        // Row k: every bar in the colours of segment k.
        for (int b = 0; b < g.BarCount(); ++b) {
            const qint64 x0 = std::clamp<qint64>(g.BarStart(b) * r, 0, width);
            const qint64 x1 = std::clamp<qint64>((g.BarStart(b) + g.BarWidth()) * r, 0, width);
            for (int k = 0; k < count && x0 < x1; ++k) {
                std::fill(m_litRows.begin() + k * width + x0, m_litRows.begin() + k * width + x1, m_on[size_t(k)]);
                std::fill(m_darkRows.begin() + k * width + x0, m_darkRows.begin() + k * width + x1, m_off[size_t(k)]);
            }
        }
    } else {
        // One row: every segment in its colours.
        for (int k = 0; k < count; ++k) {
            const qint64 x0 = std::clamp<qint64>(g.SegmentStart(k) * r, 0, width);
            const qint64 x1 = std::clamp<qint64>((g.SegmentStart(k) + g.SegmentSize()) * r, 0, width);
            std::fill(m_litRows.begin() + x0, m_litRows.begin() + x1, m_on[size_t(k)]);
            std::fill(m_darkRows.begin() + x0, m_darkRows.begin() + x1, m_off[size_t(k)]);
        }
    }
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
    const QSize client = g.ClientSize();
    const qint64 bytes = bytesFor(g, ratio);
    if (client.isEmpty() || bytes > m_budget) {
        Release();
        return false;
    }
    const QSize size = client * ratio;
    if (m_valid && m_ratio == ratio && m_image.size() == size && m_looks.size() == size_t(g.BarCount()) &&
        m_on.size() == size_t(g.SegmentCount()))
        return true;

    // A first picture of a large meter is not made for a paint of a small
    // part of it: a huge meter painted through a small region holds nothing.
    if (m_image.size() != size && qint64(rect.width()) * rect.height() * 4 < qint64(client.width()) * client.height())
        return false;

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
        setImage(QImage()); // the old one goes first
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        setImage(std::move(image));
    }
    m_image.fill(Qt::transparent);
    m_ratio = ratio;
    m_rowWidth = size.width();
    makeRows(g);
    m_looks.assign(size_t(g.BarCount()), TLook());
    m_lit.resize(size_t(g.BarCount()));
    m_changes.reserve(size_t(g.BarCount()) * TLedMeterGeometry::TRuns::MaxRuns);
    account();
    m_valid = true;
    return true;
}

namespace {

bool operator==(const TLedMeterGeometry::TRuns &a, const TLedMeterGeometry::TRuns &b)
{
    if (a.Count != b.Count)
        return false;
    for (int i = 0; i < a.Count; ++i) {
        if (a.Run[i].First != b.Run[i].First || a.Run[i].Last != b.Run[i].Last || a.Run[i].Lit != b.Run[i].Lit)
            return false;
    }
    return true;
}

} // namespace

/// What one paint of a band of the meter covers, in client pixels across
/// and along the bars.
struct TLedMeterPicture::TBand
{
    qint64 acrossLow, acrossHigh, alongLow, alongHigh;
    TLedMeterGeometry::TIndexRange bars, segments;

    TBand(const TLedMeterGeometry &g, qint64 acrossLow, qint64 acrossHigh, qint64 alongLow, qint64 alongHigh)
        : acrossLow(acrossLow), acrossHigh(acrossHigh), alongLow(alongLow), alongHigh(alongHigh),
          bars(g.BarsWithin(acrossLow, acrossHigh)), segments(g.SegmentsWithin(alongLow, alongHigh))
    {}

    /// The part of bar `b` across the bars inside the band; empty when a0 >= a1.
    void Bar(const TLedMeterGeometry &g, int b, qint64 &a0, qint64 &a1) const
    {
        a0 = std::max(g.BarStart(b), acrossLow);
        a1 = std::min(g.BarStart(b) + g.BarWidth(), acrossHigh);
    }
    /// The part of segment `k` along the bars inside the band.
    void Segment(const TLedMeterGeometry &g, int k, qint64 &s0, qint64 &s1) const
    {
        s0 = std::max(g.SegmentStart(k), alongLow);
        s1 = std::min(g.SegmentStart(k) + g.SegmentSize(), alongHigh);
    }
};

TLedMeterPicture::TLook TLedMeterPicture::look(const TState &state, int b) const
{
    const TLedMeterGeometry &g = *state.Geometry;
    TLook look;
    if (!state.Enabled) {
        look.Runs.Run[0] = {0, g.SegmentCount(), false};
        look.Runs.Count = 1;
        return look;
    }
    look.Runs = g.Runs(state.Levels[b]);
    if (const TLedMeterPeaks *peaks = state.Peaks) {
        if (peaks->PeakHold)
            look.Peak = g.PeakSegment(peaks->Peak(b));
        const quint8 clip = peaks->ClipOn() ? peaks->Clip(b) : quint8(TLedMeterPeaks::csNone);
        if (clip & TLedMeterPeaks::csAbove)
            look.ClipAbove = g.ClipSegment(false);
        if (clip & TLedMeterPeaks::csBelow)
            look.ClipBelow = g.ClipSegment(true);
    }
    return look;
}

void TLedMeterPicture::compose(const TState &state, const QRect &rect)
{
    const TLedMeterGeometry &g = *state.Geometry;
    const bool vertical = g.IsVertical();
    const qint64 acrossLow = vertical ? rect.left() : rect.top();
    const qint64 acrossHigh = acrossLow + (vertical ? rect.width() : rect.height());
    const qint64 alongLow = vertical ? rect.top() : rect.left();
    const qint64 alongHigh = alongLow + (vertical ? rect.height() : rect.width());
    const TBand band(g, acrossLow, acrossHigh, alongLow, alongHigh);
    if (band.bars.IsEmpty() || band.segments.IsEmpty())
        return;

    // Only the bars that look different from when they were last written
    // whole, and those between them: a paint of what is already there
    // copies the picture and nothing more.
    qint64 changedLow = acrossHigh, changedHigh = acrossLow;
    for (int b = band.bars.First; b < band.bars.Last; ++b) {
        qint64 a0, a1;
        band.Bar(g, b, a0, a1);
        if (a0 >= a1)
            continue;
        TLook now = look(state, b);
        TLook &was = m_looks[size_t(b)];
        const bool same = was.Whole && now.Runs == was.Runs && now.Peak == was.Peak && now.ClipAbove == was.ClipAbove &&
            now.ClipBelow == was.ClipBelow;
        now.Whole = same;
        was = now;
        if (!same) {
            changedLow = std::min(changedLow, a0);
            changedHigh = std::max(changedHigh, a1);
        }
    }
    if (changedLow >= changedHigh)
        return;
    const TBand changed(g, changedLow, changedHigh, alongLow, alongHigh);
    if (vertical)
        composeVertical(g, changed);
    else
        composeHorizontal(g, changed);

    // A bar is written whole when the paint covered all of it that lies in
    // the client area.
    const qint64 along = vertical ? g.ClientSize().height() : g.ClientSize().width();
    const qint64 first = g.SegmentStart(0);
    const qint64 last = g.SegmentStart(g.SegmentCount() - 1);
    const bool wholeAlong = alongLow <= std::max<qint64>(std::min(first, last), 0) &&
        alongHigh >= std::min<qint64>(std::max(first, last) + g.SegmentSize(), along);
    for (int b = changed.bars.First; b < changed.bars.Last; ++b) {
        qint64 a0, a1;
        changed.Bar(g, b, a0, a1);
        if (a0 < a1 && wholeAlong && a0 == g.BarStart(b) && a1 == g.BarStart(b) + g.BarWidth())
            m_looks[size_t(b)].Whole = true;
    }
}

void TLedMeterPicture::composeVertical(const TLedMeterGeometry &g, const TBand &band)
{
    const qint64 r = m_ratio;
    uchar *const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto row = [bits, stride](qint64 y) { return reinterpret_cast<QRgb *>(bits + y * stride); };

    // The state of each bar at the segment row being written, and where
    // it changes further up: at the starts of the bar's runs, in order of
    // segment (segment << 32 | bar).
    m_changes.clear();
    for (int b = band.bars.First; b < band.bars.Last; ++b) {
        const TLedMeterGeometry::TRuns &runs = m_looks[size_t(b)].Runs;
        int i = 0;
        while (i < runs.Count - 1 && runs.Run[i].Last <= band.segments.First)
            ++i;
        m_lit[size_t(b)] = runs.Run[i].Lit;
        for (++i; i < runs.Count && runs.Run[i].First < band.segments.Last; ++i)
            m_changes.push_back(quint64(runs.Run[i].First) << 32 | quint32(b));
    }
    std::sort(m_changes.begin(), m_changes.end());
    auto change = m_changes.cbegin();
    quint8 *const lit = m_lit.data();

    const qint64 x0 = band.acrossLow * r;
    const size_t bytes = size_t((band.acrossHigh - band.acrossLow) * r) * sizeof(QRgb);
    for (int k = band.segments.First; k < band.segments.Last; ++k) {
        for (; change != m_changes.cend() && int(*change >> 32) == k; ++change)
            lit[*change & 0xFFFFFFFFu] ^= 1;
        qint64 s0, s1;
        band.Segment(g, k, s0, s1);
        if (s0 >= s1)
            continue;
        QRgb *target = row(s0 * r);
        const QRgb *litRow = m_litRows.data() + k * m_rowWidth;
        const QRgb *darkRow = m_darkRows.data() + k * m_rowWidth;
        // Neighbouring bars that show segment k alike: one copy, with the
        // gaps between them.
        for (int b = band.bars.First; b < band.bars.Last;) {
            const quint8 on = lit[b];
            int end = b + 1;
            while (end < band.bars.Last && lit[end] == on)
                ++end;
            qint64 a0, a1, unused;
            band.Bar(g, b, a0, unused);
            band.Bar(g, end - 1, unused, a1);
            if (a0 < a1) {
                const QRgb *source = on ? litRow : darkRow;
                std::memcpy(target + a0 * r, source + a0 * r, size_t((a1 - a0) * r) * sizeof(QRgb));
            }
            b = end;
        }
        for (qint64 y = s0 * r + 1; y < s1 * r; ++y)
            std::memcpy(row(y) + x0, target + x0, bytes);
    }
    // The peaks lit and latched clip indicators in their colour, over the
    // rest.
    for (int b = band.bars.First; b < band.bars.Last; ++b) {
        const TLook &look = m_looks[size_t(b)];
        if (look.Peak < 0 && look.ClipAbove < 0 && look.ClipBelow < 0)
            continue;
        qint64 a0, a1;
        band.Bar(g, b, a0, a1);
        if (a0 >= a1)
            continue;
        auto mark = [&](int k, QRgb color) {
            if (k < band.segments.First || k >= band.segments.Last)
                return;
            qint64 s0, s1;
            band.Segment(g, k, s0, s1);
            for (qint64 y = s0 * r; y < s1 * r; ++y)
                std::fill(row(y) + a0 * r, row(y) + a1 * r, color);
        };
        if (look.Peak >= 0)
            mark(look.Peak, m_on[size_t(look.Peak)]);
        if (look.ClipAbove >= 0)
            mark(look.ClipAbove, m_clip);
        if (look.ClipBelow >= 0)
            mark(look.ClipBelow, m_clip);
    }
}

void TLedMeterPicture::composeHorizontal(const TLedMeterGeometry &g, const TBand &band)
{
    const qint64 r = m_ratio;
    uchar *const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto row = [bits, stride](qint64 y) { return reinterpret_cast<QRgb *>(bits + y * stride); };

    const qint64 x0 = band.alongLow * r;
    const size_t bytes = size_t((band.alongHigh - band.alongLow) * r) * sizeof(QRgb);
    for (int b = band.bars.First; b < band.bars.Last; ++b) {
        qint64 a0, a1;
        band.Bar(g, b, a0, a1);
        if (a0 >= a1)
            continue;
        QRgb *target = row(a0 * r);
        const TLook &look = m_looks[size_t(b)];
        // Each run of the bar: one copy from the row of its state.
        for (int i = 0; i < look.Runs.Count; ++i) {
            const TLedMeterGeometry::TRun &run = look.Runs.Run[i];
            const TLedMeterGeometry::TSegmentRect span = g.SpanRect(b, run.First, run.Last);
            const qint64 s0 = std::max(span.Left, band.alongLow);
            const qint64 s1 = std::min(span.Right, band.alongHigh);
            if (s0 < s1) {
                const QRgb *source = run.Lit ? m_litRows.data() : m_darkRows.data();
                std::memcpy(target + s0 * r, source + s0 * r, size_t((s1 - s0) * r) * sizeof(QRgb));
            }
        }
        // The peak lit, latched clip indicators in their colour.
        auto mark = [&](int k, QRgb color) {
            if (k < band.segments.First || k >= band.segments.Last)
                return;
            qint64 s0, s1;
            band.Segment(g, k, s0, s1);
            if (s0 < s1)
                std::fill(target + s0 * r, target + s1 * r, color);
        };
        if (look.Peak >= 0)
            mark(look.Peak, m_on[size_t(look.Peak)]);
        if (look.ClipAbove >= 0)
            mark(look.ClipAbove, m_clip);
        if (look.ClipBelow >= 0)
            mark(look.ClipBelow, m_clip);
        for (qint64 y = a0 * r + 1; y < a1 * r; ++y)
            std::memcpy(row(y) + x0, target + x0, bytes);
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
