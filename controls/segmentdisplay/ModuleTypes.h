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
    /// Whether PaintTo replaces every pixel of the module's rectangle.
    virtual bool IsOpaque() const { return false; }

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
};

/// Base of the drawn module types: draws into an off-screen bitmap that is
/// copied onto the control.
class TBitmapModuleType : public TModuleType
{
public:
    using TModuleType::TModuleType;

    /// The module-ratio width.
    int CalcWidth(int height) const override;
    /// Sizes the bitmap and takes the drawing sizes for the module height.
    void SetSize(const QSize &size) override;
    void SetVisibleArea(const QRect &moduleRect, const QRect &visible, qreal devicePixelRatio) override;
    /// Fills the module with the background colour.
    void Clear() override;
    void PaintTo(QPainter &painter, const QRect &rect) override;
    bool IsOpaque() const override { return true; }

    const TModuleBitmap &Bitmap() const { return m_bitmap; }
    /// The drawing sizes of the last SetSize.
    const TModuleMetrics &Metrics() const { return m_metrics; }

protected:
    TModuleBitmap m_bitmap;
    TModuleMetrics m_metrics;
};
