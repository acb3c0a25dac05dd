#pragma once
// A row of LED or LCD style display positions: seven-segment digits with and
// without a decimal point, colons and blank spacers.

#include "controls/DoubleDotModuleType.h"
#include "controls/ModuleTypes.h"
#include "controls/SegmentDesign.h"
#include "controls/SegmentTypes.h"
#include "controls/SevenSegmentDotModuleType.h"
#include "controls/SevenSegmentModuleType.h"
#include "core/GraphicControl.h"
#include "core/Persistent.h"

#include <QByteArray>
#include <array>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

/// One colour set of a display: background, lit and unlit segments.
struct TColorSet
{
    TGraphicsColor BackgroundColor;
    TGraphicsColor BrightColor;
    TGraphicsColor DarkColor;
};

/// The eight colour sets: red, green, yellow, blue, orange, white, LCD and
/// negative blue. The first gives the design's default colours.
inline constexpr std::array<TColorSet, 8> ColorSets = {{
    {0x000000, 0x0000FF, 0x000040},
    {0x000000, 0x91FF96, 0x1E3019},
    {0x000000, 0x0FE4F0, 0x002040},
    {0x000000, 0xFFFFA4, 0x303018},
    {0x000000, 0x54BFFE, 0x000810},
    {0x000000, 0xFEFEFE, 0x181818},
    {0xB6CBC5, 0x000000, 0xABBEB9},
    {0xFF0000, 0xFFF2DD, 0xFF2D2D},
}};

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
/// clock->Design()->SetInnerGlow(true);
/// \endcode
///
/// Deleting the display from inside one of its own signals (OnChanged,
/// OnDrawSegments, the mouse signals) with a plain delete is not safe, as for
/// any Qt widget: the code that emitted the signal may still use the display
/// afterwards. Use deleteLater(), which frees it once control is back in the
/// event loop.
class TSegmentDisplay : public TGraphicControl, public IObserver
{
    Q_OBJECT
    /// Horizontal placement of the block of modules.
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment NOTIFY OnChanged)
    /// What the display shows, as 8-bit characters.
    Q_PROPERTY(QByteArray Text READ Text WRITE SetText NOTIFY OnChanged)
    /// The module codes, left to right; reads back without unknown characters.
    Q_PROPERTY(QString Modules READ Modules WRITE SetModules NOTIFY OnChanged)
    /// The look of all modules; writing copies the given design into it.
    Q_PROPERTY(TDesign *Design READ Design WRITE SetDesign NOTIFY OnChanged)
    /// Free pixels at the top and bottom, and at the outer side when aligned left or right.
    Q_PROPERTY(int Padding READ Padding WRITE SetPadding NOTIFY OnChanged)
    /// Gap between neighbouring modules as a fraction of the module height.
    Q_PROPERTY(float GapRatio READ GapRatio WRITE SetGapRatio NOTIFY OnChanged)

public:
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
    void SetAlignment(TAlignment AValue);
    void SetText(const QByteArray &AValue);
    /// Takes the text as its UTF-8 bytes: a character stored in several bytes
    /// takes several modules.
    void SetText(const QString &AValue) { SetText(AValue.toUtf8()); }
    void SetText(const char *AValue) { SetText(QByteArray(AValue)); }
    void SetModules(const QString &AValue);
    /// Copies the look of another design into this display's own design,
    /// unless they are equal already. A null design is ignored.
    void SetDesign(const TDesign *ADesign);
    void SetPadding(int AValue);
    void SetGapRatio(float AValue);

    /// The registered module types, in the order their codes are tried.
    const std::vector<std::unique_ptr<TModuleType>> &ModuleTypes() const { return m_moduleTypes; }
    /// One entry per display position, left to right, with the place the last
    /// layout gave it.
    const QList<TModule> &ModuleList() const { return m_moduleList; }

    /// While painting: the 1-based position in Text of the character being
    /// drawn (0 once the text is used up).
    int SymbolIndex() const { return m_symbolIndex; }

    /// Lays the modules out in ARect: measures every module type for the
    /// module height and gives every module its rectangle.
    virtual void Arrange(TRect &ARect);

    /// Asks OnDrawSegments for the segments of the "?" at SymbolIndex. False,
    /// and Segments untouched, when nothing is connected to it.
    bool QueryDrawSegments(TSegments &Segments);

    /// The width the modules need at the current height, with the padding.
    QSize sizeHint() const override;

signals:
    /// After every change of a property or of the design.
    void OnChanged(TSegmentDisplay *Sender);
    /// While painting a "?" at the 1-based position SymbolIndex of Text: put
    /// the segments to light into Segments (it starts empty). Connect it
    /// directly; it fires on every paint, so a timer that repaints animates.
    void OnDrawSegments(TSegmentDisplay *Display, int SymbolIndex, TSegments &Segments);

protected:
    void Paint() override;
    /// Fires OnChanged, then requests a repaint.
    virtual void Changed();
    void ObservedChanged(QObject *Sender, TObservedOperation Operation, void *Data) override;

private:
    void drawModules();
    /// Measures every module type for the module height (CalcWidth) and
    /// returns the width of the whole block of modules with its gaps.
    qint64 measure(int moduleHeight, int gap, bool setSizes);

    TAlignment m_alignment = taRightJustify;
    std::vector<std::unique_ptr<TModuleType>> m_moduleTypes;
    QList<TModule> m_moduleList;
    QByteArray m_text;
    int m_symbolIndex = 0;
    int m_padding = 4;
    float m_gapRatio = 0.0f;
    TDesign *m_design = nullptr;
};
