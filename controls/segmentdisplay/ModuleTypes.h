#pragma once
// Module types: one object per kind of display position (digit, digit with
// point, colon, spacer), shared by all modules of that kind. A type measures
// its modules for a height and the current design, and draws one module at a
// time.

#include "controls/segmentdisplay/ModuleBitmap.h"
#include "controls/segmentdisplay/ModuleMetrics.h"

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class TDesign;
class TModuleImageCache;

/// The kind of a module: its code in the Modules string, its width, and how
/// it draws a character.
///
/// Measuring (CalcWidth) changes nothing. To paint, the display gives every
/// type its module size (SetSize), then for each module calls Clear,
/// DrawSymbol (until it answers false) and PaintTo.
class TModuleType
{
public:
    explicit TModuleType(const TDesign *design) : m_design(design) {}
    virtual ~TModuleType() = default;
    TModuleType(const TModuleType &) = delete;
    TModuleType &operator=(const TModuleType &) = delete;

    /// The code of this kind in the display's Modules string.
    virtual QString GetModuleCode() const = 0;
    /// The width of every module of this kind at a module height (which may
    /// be 0 or negative), for the current design.
    virtual int CalcWidth(int height) const = 0;

    /// Prepares the drawing of modules of this size for the current design.
    virtual void SetSize(const QSize &size) { m_size = size; }
    /// Tells the type which part of the next module (given on the control) the
    /// painter will show, so that nothing else is drawn. The default ignores it.
    virtual void SetVisibleArea(const QRect &moduleRect, const QRect &visible, qreal devicePixelRatio);
    /// Starts a new module.
    virtual void Clear() {}
    /// Draws a character into the module. True: the module also wants the
    /// character to the left of this one.
    virtual bool DrawSymbol(char ch) = 0;
    /// Puts the finished module onto the painter at `rect`.
    virtual void PaintTo(QPainter &painter, const QRect &rect) = 0;
    /// Puts the finished module onto `canvas`, an image of the whole display
    /// (RGB32, at a whole-number pixel ratio), at `rect`: what PaintTo with a
    /// painter on the canvas does. The default paints through a painter.
    virtual void PaintOnto(QImage &canvas, const QRect &rect);
    /// Whether PaintTo replaces every pixel of the module's rectangle.
    virtual bool IsOpaque() const { return false; }
    /// What the module shows since the last Clear, as a code of the type's
    /// own: modules of one type that show the same face have equal pixels
    /// (at the same design, size and window). A type whose modules always
    /// look alike answers 0.
    virtual quint32 Face() const { return 0; }
    /// Tells the type that the module was not painted because the painter's
    /// device shows it already (the display's canvas). The default does nothing.
    virtual void Unchanged() {}

    const TDesign *Design() const { return m_design; }
    QSize Size() const { return m_size; }

protected:
    const TDesign *m_design;
    QSize m_size;
};

/// A blank position of the module-ratio width; it takes one character of any
/// kind and shows the display's background.
class TSpacerModuleType : public TModuleType
{
public:
    using TModuleType::TModuleType;

    QString GetModuleCode() const override { return QStringLiteral("_"); }
    int CalcWidth(int height) const override;
    bool DrawSymbol(char) override { return false; }
    void PaintTo(QPainter &, const QRect &) override {}
    void PaintOnto(QImage &, const QRect &) override {}
};

/// Base of the drawn module types: draws into an off-screen bitmap that is
/// copied onto the control.
///
/// Clear and DrawSymbol only note what the module shows, as a face: a code of
/// the type's own, equal for modules whose pixels are equal (at the same
/// design, size and window). PaintTo copies the image of that face from the
/// image cache, or draws the face (DrawFace) when the cache has none.
class TBitmapModuleType : public TModuleType
{
public:
    using TModuleType::TModuleType;

    /// Keeps finished modules in `cache` under `kind`, the type's place among
    /// its display's types; without a cache every module is drawn.
    void SetImageCache(TModuleImageCache *cache, int kind)
    {
        m_cache = cache;
        m_kind = kind;
    }

    /// The module-ratio width.
    int CalcWidth(int height) const override;
    /// Sizes the bitmap and takes the drawing sizes for the module height.
    void SetSize(const QSize &size) override;
    void SetVisibleArea(const QRect &moduleRect, const QRect &visible, qreal devicePixelRatio) override;
    /// Starts a module that shows nothing but the background.
    void Clear() override;
    /// Copies the module's face, drawn or from the cache, onto the painter.
    void PaintTo(QPainter &painter, const QRect &rect) override;
    /// The same, copying the pixels without a painter.
    void PaintOnto(QImage &canvas, const QRect &rect) override;
    bool IsOpaque() const override { return true; }

    const TModuleBitmap &Bitmap() const { return m_bitmap; }
    /// The drawing sizes of the last SetSize.
    const TModuleMetrics &Metrics() const { return m_metrics; }

    quint32 Face() const override { return m_face; }
    /// Marks the kept image of the module's face as used, so that it goes
    /// last when the cache needs room.
    void Unchanged() override;

protected:
    /// Draws the face onto the bitmap, which holds the background.
    virtual void DrawFace() = 0;
    /// The pixels of the module's window showing its face: from the cache,
    /// or drawn (and kept, if the budget allows); null when there is no window.
    const QImage *facePixels();

    TModuleBitmap m_bitmap;
    TModuleMetrics m_metrics;
    quint32 m_face = 0;

private:
    TModuleImageCache *m_cache = nullptr;
    int m_kind = 0;
};
