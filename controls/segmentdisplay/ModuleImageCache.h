#pragma once
// Finished module images, kept from paint to paint so that a module that
// shows what it showed before is copied, not drawn again.

#include "controls/segmentdisplay/SegmentLayout.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

#include <array>
#include <list>
#include <vector>

class TDesign;

/// What decides the pixels of every module of one paint besides what each
/// module shows: the design, the module height, the width of every module
/// type and the device pixel ratio. Floats are compared by their bits.
struct TModuleImageContext
{
    static constexpr int kMaxTypes = 8;
    std::array<quint32, 14 + kMaxTypes> Words{};

    static TModuleImageContext Of(const TDesign &design, int moduleHeight, const int *typeWidths, qsizetype typeCount,
                                  qreal dpr);
    friend bool operator==(const TModuleImageContext &, const TModuleImageContext &) = default;
};

/// Module images keyed by what decides their pixels: the paint's context
/// (TModuleImageContext), the module type, what the module shows (a code of
/// the type's own) and the part of the module that is drawn. The images are
/// opaque RGB32, the format that copies fastest onto a window.
///
/// The cache is sized by memory: when an image would take it past its budget,
/// the images used least recently go. An image larger than the whole budget
/// is not kept; a budget of 0 keeps nothing.
///
/// Besides the module images it keeps a canvas: the whole display composed of
/// its modules, so that a repaint that shows what the last one showed is one
/// copy, and a repaint that changes one digit draws that module alone.
class TModuleImageCache
{
public:
    static constexpr qsizetype DefaultBudget = 4 * 1024 * 1024;

    TModuleImageCache();
    ~TModuleImageCache();
    TModuleImageCache(const TModuleImageCache &) = delete;
    TModuleImageCache &operator=(const TModuleImageCache &) = delete;

    /// The most bytes the images may take; lowering it lets images go at once.
    void SetBudget(qsizetype bytes);
    qsizetype Budget() const { return m_budget; }
    /// The bytes the kept images take, with their bookkeeping.
    qsizetype Bytes() const { return m_bytes; }
    int Count() const { return int(m_entries.size()); }
    /// How many Find calls found an image, and how many did not.
    qint64 Hits() const { return m_hits; }
    qint64 Misses() const { return m_misses; }

    /// Starts a paint: the images found and kept until the next call belong
    /// to this context.
    void BeginPaint(const TModuleImageContext &context);

    /// Tells the cache that the design may have changed in the middle of a
    /// paint (a handler called while painting may change it): if it has, the
    /// rest of the paint neither finds nor keeps images.
    void CheckDesign(const TDesign &design);

    /// The image of a module of type `kind` showing `face`, drawn for the
    /// part `window` (module coordinates) of it; null when none is kept.
    const QImage *Find(int kind, quint32 face, const QRect &window);
    /// Keeps `image` (the window's pixels, and nothing else) for that module, if the budget allows; returns
    /// the kept image, or null.
    const QImage *Insert(int kind, quint32 face, const QRect &window, const QImage &image);

    /// Lets every image go, the canvas too.
    void Clear();

    /// \name The canvas
    /// An image of the whole display at one pixel ratio, with a record of
    /// what each module shows on it. It is kept only at a whole-number pixel
    /// ratio and while it takes at most a quarter of the budget; its bytes
    /// count towards Bytes() (and not towards Count()).
    ///@{
    /// The canvas of a display of `size` (device-independent pixels) at the
    /// ratio `dpr` whose modules are `modules`, in the current context; null
    /// when the paint keeps nothing or the canvas would not fit, and when it
    /// shows other modules or another context and the paint is not of the
    /// `whole` display. `fresh`: it shows nothing yet, and every module is to
    /// be painted onto it (over the background).
    QImage *Canvas(const QSize &size, qreal dpr, const QList<TModule> &modules, bool whole, bool &fresh);
    /// Whether module `index` of the canvas shows `face`.
    bool CanvasShows(qsizetype index, quint32 face) const;
    /// Notes that module `index` of the canvas now shows `face`.
    void CanvasPainted(qsizetype index, quint32 face);
    /// Forgets what the canvas shows: the next paint paints every module.
    void ForgetCanvas();
    /// The bytes the canvas takes; 0 when there is none.
    qsizetype CanvasBytes() const { return m_canvasBytes; }
    /// The canvas's pixels (for tests).
    const QImage &CanvasImage() const { return m_canvas; }
    ///@}

    /// How many caches exist (for tests: a control frees its cache).
    static int LiveCaches();

private:
    struct Key
    {
        int Context;
        int Kind;
        quint32 Face;
        QRect Window;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.Context, key.Kind, key.Face, key.Window.x(), key.Window.y(), key.Window.width(),
                              key.Window.height());
        }
    };
    struct Entry
    {
        Key EntryKey;
        QImage Image;
        qsizetype Bytes;
    };
    struct Context
    {
        TModuleImageContext Value;
        int Id;
        int Entries;
    };

    void evict(qsizetype needed);
    void erase(std::list<Entry>::iterator entry);
    void dropUnusedContexts();
    void dropCanvas();

    qsizetype m_budget = DefaultBudget;
    qsizetype m_bytes = 0;
    std::list<Entry> m_entries; // most recently used first
    QHash<Key, std::list<Entry>::iterator> m_index;
    QList<Context> m_contexts;
    int m_current = -1; // index into m_contexts
    int m_nextId = 0;
    qint64 m_hits = 0;
    qint64 m_misses = 0;

    QImage m_canvas;
    qsizetype m_canvasBytes = 0;
    int m_canvasContext = -1; // the Id of the context the canvas shows
    QList<TModule> m_canvasModules;
    std::vector<qint64> m_canvasFaces; // -1: not painted
};
