#pragma once
// Module types: one object per kind of display position (digit, digit with
// point, colon, spacer), shared by all modules of that kind. A type measures
// its modules for the current height and design and draws one module at a
// time.

#include "controls/ModuleBitmap.h"
#include "controls/SegmentDesign.h"
#include "core/Canvas.h"
#include "core/Types.h"

#include <QString>

/// The kind of a module: its code in the Modules string, its width, and how
/// it draws a character.
///
/// The display calls, on every paint, CalcWidth and SetSize for the module
/// height, then for each module Clear, DrawSymbol (until it answers false) and
/// PaintTo.
class TModuleType
{
public:
    explicit TModuleType(TDesign *ADesign) : m_design(ADesign) {}
    virtual ~TModuleType() = default;
    TModuleType(const TModuleType &) = delete;
    TModuleType &operator=(const TModuleType &) = delete;

    /// Starts a new module.
    virtual void Clear() {}
    /// The code of this kind in the display's Modules string.
    virtual QString GetModuleCode() const = 0;
    /// Remembers the size of every module of this kind.
    virtual void SetSize(const TSize &ASize);
    /// The module width for a module height (which may be 0 or negative);
    /// prepares the drawing geometry for the current design.
    virtual int CalcWidth(int AHeight) = 0;
    /// Draws a character into the module. True: the module also wants the
    /// character to the left of this one.
    virtual bool DrawSymbol(char ACh) = 0;
    /// Puts the finished module onto the canvas at ARect.
    virtual void PaintTo(TCanvas &ACanvas, const TRect &ARect) = 0;

    /// Tells the type which part of the next module (given on the control) the
    /// canvas will show, so that nothing else is drawn. The default ignores it.
    virtual void SetVisibleArea(const TRect &AModuleRect, const TRect &AVisible, qreal ADevicePixelRatio);

    TDesign *Design() const { return m_design; }
    const TSize &Size() const { return m_size; }
    float InnerHeight() const { return m_innerHeight; }
    float InnerWidth() const { return m_innerWidth; }
    float TiltOffset() const { return m_tiltOffset; }
    float Tilt() const { return m_tilt; }

protected:
    TDesign *m_design;
    TSize m_size;
    float m_innerHeight = 0.0f;
    float m_innerWidth = 0.0f;
    float m_tiltOffset = 0.0f;
    float m_tilt = 0.0f;
};

/// One display position: its kind and its place on the control.
struct TModule
{
    TModuleType *ModuleType = nullptr;
    TRect Rect;
};

/// A blank position of the module width; it takes one character of any kind
/// and shows the display's background.
class TSpacerModuleType : public TModuleType
{
public:
    using TModuleType::TModuleType;

    QString GetModuleCode() const override { return QStringLiteral("_"); }
    int CalcWidth(int AHeight) override;
    bool DrawSymbol(char) override { return false; }
    void PaintTo(TCanvas &, const TRect &) override {}
};

/// Base of the drawn module types: draws into an off-screen bitmap that is
/// copied onto the control.
class TBitmapModuleType : public TModuleType
{
public:
    using TModuleType::TModuleType;

    /// Fills the module with the background colour.
    void Clear() override;
    void SetSize(const TSize &ASize) override;
    /// Computes the drawing sizes; returns the module-ratio width.
    int CalcWidth(int AHeight) override;
    void PaintTo(TCanvas &ACanvas, const TRect &ARect) override;
    void SetVisibleArea(const TRect &AModuleRect, const TRect &AVisible, qreal ADevicePixelRatio) override;

    const TModuleBitmap &Bitmap() const { return m_bitmap; }
    float SegmentWidth() const { return m_segmentWidth; }
    float Margin() const { return m_margin; }
    float SlitWidth() const { return m_slitWidth; }
    float EdgeWidth() const { return m_edgeWidth; }
    float HorzSegmentLength() const { return m_horzSegmentLength; }
    float VertSegmentLength() const { return m_vertSegmentLength; }

protected:
    TModuleBitmap m_bitmap;
    float m_segmentWidth = 0.0f;
    float m_margin = 0.0f;
    float m_slitWidth = 0.0f;
    float m_edgeWidth = 0.0f;
    float m_horzSegmentLength = 0.0f;
    float m_vertSegmentLength = 0.0f;
};
