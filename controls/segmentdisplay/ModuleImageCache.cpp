/*
 * Caches rendered module images under a least-recently-used byte budget, keyed by a painting
 * context, a kind, a face and a window, and keeps one whole-display canvas beside them. A context
 * packs the design, module height, device pixel ratio and type widths into words; BeginPaint
 * selects or registers it, and Find and Insert work only while one is selected. Entries live in a
 * list with the most recently used at the front, and m_index maps each key to its list node. The
 * canvas counts toward the same byte total but is never evicted; entries are evicted around it.
 */
#include "controls/segmentdisplay/ModuleImageCache.h"

#include "controls/SegmentDesign.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

namespace {

// Counts the caches that currently exist, across all threads.
std::atomic<int> liveCaches{0};

// What an entry costs besides its pixels: the image's header, the list node
// and the index.
constexpr qsizetype kEntryOverhead = 256;
// Contexts without images are forgotten once there are more than this many.
constexpr int kKeptContexts = 16;
// The words of a context that hold the design.
constexpr int kDesignWords = 9;

quint32 bits(float value)
{
    return std::bit_cast<quint32>(value);
}

} // namespace

TModuleImageContext TModuleImageContext::Of(const TDesign &design, int moduleHeight, const int *typeWidths,
                                            qsizetype typeCount, qreal dpr)
{
    TModuleImageContext c;
    auto &w = c.Words;
    w[0] = bits(design.ModuleRatio());
    w[1] = bits(design.SegmentRatio());
    w[2] = bits(design.TiltRatio());
    w[3] = bits(design.SlitRatio());
    w[4] = bits(design.EdgeRatio());
    // Two flag bits and the style share one word, so the style occupies bits 2 and up.
    w[5] = quint32(design.DarkVisible()) | quint32(design.InnerGlow()) << 1 | quint32(design.Style()) << 2;
    w[6] = design.BackgroundColor();
    w[7] = design.BrightColor();
    w[8] = design.DarkColor();
    w[9] = quint32(moduleHeight);
    // The ratio's 64 bits are split over two words, so contexts match only on bit-identical
    // ratios.
    const quint64 ratio = std::bit_cast<quint64>(double(dpr));
    w[10] = quint32(ratio);
    w[11] = quint32(ratio >> 32);
    w[12] = quint32(typeCount);
    // Type widths beyond kMaxTypes are not recorded, though word 12 still holds the full count.
    for (qsizetype i = 0; i < typeCount && i < kMaxTypes; ++i)
        w[size_t(14 + i)] = quint32(typeWidths[i]);
    return c;
}

TModuleImageCache::TModuleImageCache()
{
    ++liveCaches;
}

TModuleImageCache::~TModuleImageCache()
{
    --liveCaches;
}

int TModuleImageCache::LiveCaches()
{
    return liveCaches;
}

void TModuleImageCache::SetBudget(qsizetype bytes)
{
    m_budget = std::max<qsizetype>(bytes, 0);
    // A canvas may use at most a quarter of the budget; entries are then evicted until the total
    // fits again.
    if (m_canvasBytes > m_budget / 4)
        dropCanvas();
    evict(0);
}

void TModuleImageCache::Clear()
{
    dropCanvas();
    m_entries.clear();
    m_index.clear();
    m_bytes = 0;
    for (Context &c : m_contexts)
        c.Entries = 0;
    dropUnusedContexts();
}

void TModuleImageCache::BeginPaint(const TModuleImageContext &context)
{
    if (m_current >= 0 && m_contexts[m_current].Value == context)
        return;
    for (qsizetype i = 0; i < m_contexts.size(); ++i) {
        if (m_contexts[i].Value == context) {
            m_current = int(i);
            return;
        }
    }
    m_current = -1;
    // Pruning runs before the append, so the new context cannot be dropped for having no entries.
    dropUnusedContexts();
    m_contexts.append({context, m_nextId++, 0});
    m_current = int(m_contexts.size() - 1);
}

void TModuleImageCache::CheckDesign(const TDesign &design)
{
    if (m_current < 0)
        return;
    // Only the first kDesignWords words are compared, so the zeroed height, ratio and widths do
    // not matter; a changed design deselects the context until the next BeginPaint.
    const TModuleImageContext now = TModuleImageContext::Of(design, 0, nullptr, 0, 1.0);
    const auto &words = m_contexts[m_current].Value.Words;
    if (!std::equal(words.begin(), words.begin() + kDesignWords, now.Words.begin()))
        m_current = -1;
}

const QImage *TModuleImageCache::Find(int kind, quint32 face, const QRect &window)
{
    if (m_current < 0 || m_index.isEmpty()) {
        ++m_misses;
        return nullptr;
    }
    const auto it = m_index.constFind(Key{m_contexts[m_current].Id, kind, face, window});
    if (it == m_index.cend()) {
        ++m_misses;
        return nullptr;
    }
    ++m_hits;
    // Moving the hit to the front keeps it the last to be evicted.
    m_entries.splice(m_entries.begin(), m_entries, *it);
    return &m_entries.front().Image;
}

const QImage *TModuleImageCache::Insert(int kind, quint32 face, const QRect &window, const QImage &image)
{
    const qsizetype bytes = image.sizeInBytes() + kEntryOverhead;
    if (m_current < 0 || image.isNull() || bytes > m_budget)
        return nullptr;
    const Key key{m_contexts[m_current].Id, kind, face, window};
    // A stale image under the same key is dropped first, so its bytes are not counted twice.
    if (const auto it = m_index.constFind(key); it != m_index.cend())
        erase(*it);
    evict(bytes);
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    if (copy.isNull())
        return nullptr;
    m_entries.push_front({key, std::move(copy), bytes});
    m_index.insert(key, m_entries.begin());
    m_bytes += bytes;
    ++m_contexts[m_current].Entries;
    return &m_entries.front().Image;
}

QImage *TModuleImageCache::Canvas(const QSize &size, qreal dpr, const QList<TModule> &modules, bool whole, bool &fresh)
{
    fresh = false;
    const qint64 width = std::llround(size.width() * dpr);
    const qint64 height = std::llround(size.height() * dpr);
    // Whole-number ratios only: at others the display's own rounding of
    // module edges to device pixels cannot be reproduced on a canvas.
    const bool fits = m_current >= 0 && !size.isEmpty() && dpr >= 1 && dpr == std::floor(dpr) &&
        width * height * 4 + kEntryOverhead <= m_budget / 4;
    if (!fits) {
        dropCanvas();
        return nullptr;
    }
    const int context = m_contexts[m_current].Id;
    const bool sized = m_canvas.size() == QSize(int(width), int(height)) && m_canvas.devicePixelRatio() == dpr;
    bool same = sized && context == m_canvasContext && m_canvasModules.size() == modules.size();
    // The canvas is reusable only if every module keeps its type and rectangle, in the same order.
    for (qsizetype i = 0; same && i < modules.size(); ++i)
        same = modules[i].ModuleType == m_canvasModules[i].ModuleType && modules[i].Rect == m_canvasModules[i].Rect;
    // A new canvas is begun only by a paint of the whole display: one of a
    // small part paints that part alone.
    if (!same && !whole)
        return nullptr;
    if (!sized) {
        dropCanvas();
        m_canvas = QImage(int(width), int(height), QImage::Format_RGB32);
        if (m_canvas.isNull())
            return nullptr;
        m_canvas.setDevicePixelRatio(dpr);
        m_canvasBytes = m_canvas.sizeInBytes() + kEntryOverhead;
        m_bytes += m_canvasBytes;
        evict(0);
    }
    if (!same) {
        m_canvasContext = context;
        m_canvasModules = modules;
        // A face of -1 never equals a quint32 face widened to qint64, so every module counts as
        // not yet painted.
        m_canvasFaces.assign(size_t(modules.size()), -1);
        // fresh tells the caller that the canvas content no longer matches any module and must be
        // repainted.
        fresh = true;
    }
    return &m_canvas;
}

bool TModuleImageCache::CanvasShows(qsizetype index, quint32 face) const
{
    return index >= 0 && size_t(index) < m_canvasFaces.size() && m_canvasFaces[size_t(index)] == qint64(face);
}

void TModuleImageCache::CanvasPainted(qsizetype index, quint32 face)
{
    if (index >= 0 && size_t(index) < m_canvasFaces.size())
        m_canvasFaces[size_t(index)] = face;
}

void TModuleImageCache::ForgetCanvas()
{
    m_canvasContext = -1;
    m_canvasModules.clear();
    m_canvasFaces.clear();
}

void TModuleImageCache::dropCanvas()
{
    ForgetCanvas();
    m_canvas = QImage();
    m_bytes -= m_canvasBytes;
    m_canvasBytes = 0;
}

void TModuleImageCache::evict(qsizetype needed)
{
    // Removes entries from the back, the least recently used, until `needed` more bytes fit; the
    // canvas bytes stay in the total.
    while (!m_entries.empty() && m_bytes + needed > m_budget)
        erase(std::prev(m_entries.end()));
}

void TModuleImageCache::erase(std::list<Entry>::iterator entry)
{
    for (Context &c : m_contexts) {
        if (c.Id == entry->EntryKey.Context) {
            --c.Entries;
            break;
        }
    }
    m_bytes -= entry->Bytes;
    // The index entry is removed before the list node, whose key it reads.
    m_index.remove(entry->EntryKey);
    m_entries.erase(entry);
}

void TModuleImageCache::dropUnusedContexts()
{
    // Pruning waits until kKeptContexts contexts exist, and then keeps only the current one and
    // those that still own entries.
    if (m_contexts.size() < kKeptContexts)
        return;
    const int currentId = m_current >= 0 ? m_contexts[m_current].Id : -1;
    m_contexts.removeIf([currentId](const Context &c) { return c.Entries == 0 && c.Id != currentId; });
    // Removal shifts positions, so the current context is found again by its id.
    m_current = -1;
    for (qsizetype i = 0; i < m_contexts.size(); ++i)
        if (m_contexts[i].Id == currentId)
            m_current = int(i);
}
