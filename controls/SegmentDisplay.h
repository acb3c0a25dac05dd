#pragma once
// A row of LED or LCD style display positions: seven-segment digits with and
// without a decimal point, colons and blank spacers.

#include "controls/DisplayControlsSegmentDisplayExport.h"
#include "controls/SegmentColorSets.h"
#include "controls/SegmentDesign.h"
#include "controls/Segments.h"
#include "core/GraphicControl.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TModuleType;
class T7SegModuleType;
class TModuleImageCache;
struct TSegmentLayout;

/// A segment display.
///
/// Modules says which kind of module stands at each position, as a row of
/// module codes: "8." a digit with point, "8" a digit, ":" a colon, "_" a
/// spacer. Text says what they show; it is right-aligned on the modules, one
/// character per module, except that a "." or "," lights the point of a
/// dotted digit and joins the character to its left. The look of all modules
/// lives in Design.
///
/// \code
/// auto *clock = new TSegmentDisplay(parent);
/// clock->SetModules("88:88");
/// clock->SetText("12:34");
/// clock->SetAlignment(TSegmentDisplay::taCenter);
/// clock->Design()->SetStyle(TDesign::ss80th);
/// \endcode
///
/// Deleting the display from inside one of its own signals (OnChanged,
/// OnDrawSegments, the mouse signals) with a plain delete is not safe, as for
/// any Qt widget: the code that emitted the signal may still use the display
/// afterwards. Use deleteLater(), which frees it once control is back in the
/// event loop.
class DISPLAYCONTROLSSEGMENTDISPLAY_EXPORT TSegmentDisplay : public TGraphicControl
{
    Q_OBJECT
    // Properties of type float are published as double, which Qt Designer's
    // property editor edits; the values stay single precision.

    /// Horizontal placement of the block of modules.
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment NOTIFY OnChanged)
    /// What the display shows, as 8-bit characters.
    Q_PROPERTY(QByteArray Text READ Text WRITE SetText NOTIFY OnChanged)
    /// The module codes, left to right; reads back without unknown characters.
    Q_PROPERTY(QString Modules READ Modules WRITE SetModules NOTIFY OnChanged)
    /// The look of all modules; writing copies the given design into it.
    /// Qt Designer cannot open a sub-object: it edits the flat DesignX properties.
    Q_PROPERTY(TDesign *Design READ Design WRITE SetDesign NOTIFY OnChanged DESIGNABLE false)
    /// Free pixels at the top and bottom, and at the outer side when aligned left or right.
    Q_PROPERTY(int Padding READ Padding WRITE SetPadding NOTIFY OnChanged)
    /// Gap between neighbouring modules as a fraction of the module height.
    Q_PROPERTY(double GapRatio READ GapRatio WRITE SetGapRatio NOTIFY OnChanged)

    // The fields of Design as flat properties, for Qt Designer, which cannot
    // open a sub-object; each forwards to Design(). The $00BBGGRR colours
    // are edited as QColor there.
    Q_PROPERTY(double DesignModuleRatio READ DesignModuleRatio WRITE SetDesignModuleRatio NOTIFY OnChanged)
    Q_PROPERTY(double DesignSegmentRatio READ DesignSegmentRatio WRITE SetDesignSegmentRatio NOTIFY OnChanged)
    Q_PROPERTY(double DesignTiltRatio READ DesignTiltRatio WRITE SetDesignTiltRatio NOTIFY OnChanged)
    Q_PROPERTY(double DesignSlitRatio READ DesignSlitRatio WRITE SetDesignSlitRatio NOTIFY OnChanged)
    Q_PROPERTY(double DesignEdgeRatio READ DesignEdgeRatio WRITE SetDesignEdgeRatio NOTIFY OnChanged)
    Q_PROPERTY(bool DesignDarkVisible READ DesignDarkVisible WRITE SetDesignDarkVisible NOTIFY OnChanged)
    Q_PROPERTY(bool DesignInnerGlow READ DesignInnerGlow WRITE SetDesignInnerGlow NOTIFY OnChanged)
    Q_PROPERTY(
        QColor DesignBackgroundQColor READ DesignBackgroundQColor WRITE SetDesignBackgroundQColor NOTIFY OnChanged)
    Q_PROPERTY(QColor DesignBrightQColor READ DesignBrightQColor WRITE SetDesignBrightQColor NOTIFY OnChanged)
    Q_PROPERTY(QColor DesignDarkQColor READ DesignDarkQColor WRITE SetDesignDarkQColor NOTIFY OnChanged)
    Q_PROPERTY(TDesign::TSegmentStyle DesignStyle READ DesignStyle WRITE SetDesignStyle NOTIFY OnChanged)

public:
    /// Horizontal placement of the block of modules in the display. The text
    /// is right-aligned on the modules whatever the alignment.
    enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    /// A 124 x 48 display of four digits with point ("8.8.8.8."), showing four
    /// spaces, aligned right, padding 4, gap ratio 0, default design.
    explicit TSegmentDisplay(QWidget *parent = nullptr);
    ~TSegmentDisplay() override;

    TAlignment Alignment() const { return m_alignment; }
    const QByteArray &Text() const { return m_text; }
    QString Modules() const;
    TDesign *Design() const { return m_design; }
    int Padding() const { return m_padding; }
    float GapRatio() const { return m_gapRatio; }

    /// Values outside TAlignment are ignored.
    void SetAlignment(TAlignment value);
    void SetText(const QByteArray &value);
    /// Takes the text as its UTF-8 bytes: a character stored in several bytes
    /// takes several modules.
    void SetText(const QString &value) { SetText(value.toUtf8()); }
    void SetText(const char *value) { SetText(QByteArray(value)); }
    void SetModules(const QString &value);
    /// Copies the look of another design into this display's own design,
    /// unless they are equal already. OnChanged fires twice: once for the
    /// design's own notice, once for the display. A null design is ignored.
    void SetDesign(const TDesign *design);
    void SetPadding(int value);
    void SetGapRatio(float value);

    /// The modules 40 pixels high (those of a new display), or twice the
    /// height of a line of the font when that is more, with the padding
    /// around them: a new display's 124 x 48. The size policy lets the display grow wider (the
    /// block is placed by Alignment) but not higher than this: the modules
    /// grow with the height, and a layout that gave more height without the
    /// width to match would cut them off.
    QSize sizeHint() const override;
    /// The modules as high as a line of the font, with the padding.
    QSize minimumSizeHint() const override;

    /// \name The design as flat properties
    /// Design()->X() and Design()->SetX(v) under the names DesignX; colours
    /// also as QColor (DesignBackgroundQColor: ColorToQColor of
    /// BackgroundColor; setting one drops the alpha).
    ///@{
    float DesignModuleRatio() const { return m_design->ModuleRatio(); }
    float DesignSegmentRatio() const { return m_design->SegmentRatio(); }
    float DesignTiltRatio() const { return m_design->TiltRatio(); }
    float DesignSlitRatio() const { return m_design->SlitRatio(); }
    float DesignEdgeRatio() const { return m_design->EdgeRatio(); }
    bool DesignDarkVisible() const { return m_design->DarkVisible(); }
    bool DesignInnerGlow() const { return m_design->InnerGlow(); }
    QColor DesignBackgroundQColor() const { return DisplayControls::ColorToQColor(m_design->BackgroundColor()); }
    QColor DesignBrightQColor() const { return DisplayControls::ColorToQColor(m_design->BrightColor()); }
    QColor DesignDarkQColor() const { return DisplayControls::ColorToQColor(m_design->DarkColor()); }
    TDesign::TSegmentStyle DesignStyle() const { return m_design->Style(); }
    void SetDesignModuleRatio(float value) { m_design->SetModuleRatio(value); }
    void SetDesignSegmentRatio(float value) { m_design->SetSegmentRatio(value); }
    void SetDesignTiltRatio(float value) { m_design->SetTiltRatio(value); }
    void SetDesignSlitRatio(float value) { m_design->SetSlitRatio(value); }
    void SetDesignEdgeRatio(float value) { m_design->SetEdgeRatio(value); }
    void SetDesignDarkVisible(bool value) { m_design->SetDarkVisible(value); }
    void SetDesignInnerGlow(bool value) { m_design->SetInnerGlow(value); }
    void SetDesignBackgroundQColor(const QColor &value)
    {
        m_design->SetBackgroundColor(DisplayControls::QColorToColor(value));
    }
    void SetDesignBrightQColor(const QColor &value) { m_design->SetBrightColor(DisplayControls::QColorToColor(value)); }
    void SetDesignDarkQColor(const QColor &value) { m_design->SetDarkColor(DisplayControls::QColorToColor(value)); }
    void SetDesignStyle(TDesign::TSegmentStyle value) { m_design->SetStyle(value); }
    ///@}

    /// \name Qt-style setters
    /// What uic calls for the properties a Designer form sets: setX(v) is
    /// SetX(v).
    ///@{
    void setAlignment(TAlignment value) { SetAlignment(value); }
    void setText(const QByteArray &value) { SetText(value); }
    void setText(const QString &value) { SetText(value); }
    void setText(const char *value) { SetText(value); }
    void setModules(const QString &value) { SetModules(value); }
    void setPadding(int value) { SetPadding(value); }
    void setGapRatio(float value) { SetGapRatio(value); }
    void setDesignModuleRatio(float value) { SetDesignModuleRatio(value); }
    void setDesignSegmentRatio(float value) { SetDesignSegmentRatio(value); }
    void setDesignTiltRatio(float value) { SetDesignTiltRatio(value); }
    void setDesignSlitRatio(float value) { SetDesignSlitRatio(value); }
    void setDesignEdgeRatio(float value) { SetDesignEdgeRatio(value); }
    void setDesignDarkVisible(bool value) { SetDesignDarkVisible(value); }
    void setDesignInnerGlow(bool value) { SetDesignInnerGlow(value); }
    void setDesignBackgroundQColor(const QColor &value) { SetDesignBackgroundQColor(value); }
    void setDesignBrightQColor(const QColor &value) { SetDesignBrightQColor(value); }
    void setDesignDarkQColor(const QColor &value) { SetDesignDarkQColor(value); }
    void setDesignStyle(TDesign::TSegmentStyle value) { SetDesignStyle(value); }
    ///@}

signals:
    /// After every change of a property or of the design.
    void OnChanged(TSegmentDisplay *Sender);
    /// While painting a "?" at the 1-based position SymbolIndex of Text: put
    /// the segments to light into Segments (it starts empty). Connect it
    /// directly; it fires on every paint, so a timer that repaints animates.
    void OnDrawSegments(TSegmentDisplay *Display, int SymbolIndex, TSegments &Segments);

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Fires OnChanged, then requests a repaint.
    virtual void Changed();

    /// Where the modules go in `rect` (the paint uses the client rectangle),
    /// and how wide each module type is there.
    TSegmentLayout Arrange(const QRect &rect) const;

    /// The registered module types, in the order their codes are tried.
    const std::vector<std::unique_ptr<TModuleType>> &ModuleTypes() const { return m_moduleTypes; }
    /// While painting: the 1-based position in Text of the character being
    /// drawn (0 once the text is used up).
    int SymbolIndex() const { return m_symbolIndex; }
    /// The finished module images kept from paint to paint.
    TModuleImageCache *ImageCache() const { return m_imageCache.get(); }

private:
    friend class T7SegModuleType;

    /// Measures every module type for the module height; no module placed.
    TSegmentLayout measure(int moduleHeight) const;
    /// The size that shows the modules at the given height in full.
    QSize sizeForModuleHeight(int moduleHeight) const;
    void drawModules(QPainter &painter, const TSegmentLayout &layout, const QRect &clip);
    /// Asks OnDrawSegments for the segments of the "?" at SymbolIndex. False,
    /// and segments untouched, when nothing is connected to it.
    bool queryDrawSegments(TSegments &segments);
    void designChanged();
    /// Notes a change of what decides the layout or the pixels.
    void settingsChanged();

    TAlignment m_alignment = taRightJustify;
    std::vector<std::unique_ptr<TModuleType>> m_moduleTypes;
    /// Every display position, left to right, as an index into m_moduleTypes.
    QList<int> m_moduleKinds;
    QByteArray m_text;
    int m_symbolIndex = 0;
    int m_padding = 4;
    float m_gapRatio = 0.0f;
    TDesign *m_design = nullptr;
    std::unique_ptr<TModuleImageCache> m_imageCache;
    /// The layout of the last paint, and the client rectangle and settings
    /// version it was made for; the module types are sized for it.
    std::unique_ptr<TSegmentLayout> m_layout;
    QRect m_layoutRect;
    quint64 m_layoutVersion = 0;
    /// Counts the changes of the settings (settingsChanged).
    quint64 m_version = 1;
};

using TAlignment = TSegmentDisplay::TAlignment;
