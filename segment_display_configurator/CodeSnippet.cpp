/*
 * Builds the segment display configurator's two snippets from a display and its Design, reading
 * them only: Pascal by filling CodeTemplate's placeholders, and C++ as one setter call per line
 * inside a block. Both end every line, the last included, in CR LF.
 */
#include "segment_display_configurator/MainDlg.h"

#include "configurator_kit/CppLiterals.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/Snippet.h"
#include "core/Color.h"

#include <QStringList>

namespace SegmentDisplayConfigurator {

// Each %NAME% placeholder has a matching key in BuildCodeSnippet; the Pascal with-blocks let the
// lines name properties without the SegmentDisplay and Design prefixes.
const QString CodeTemplate = QStringLiteral("with SegmentDisplay do begin\r\n"
                                            "  Padding   := %PADDING%;\r\n"
                                            "  GapRatio  := %GAPRATIO%;\r\n"
                                            "  Alignment := %ALIGNMENT%;\r\n"
                                            "  with Design do begin\r\n"
                                            "    ModuleRatio      := %MODULERATIO%;\r\n"
                                            "    SegmentRatio     := %SEGMENTRATIO%;\r\n"
                                            "    SlitRatio        := %SLITRATIO%;\r\n"
                                            "    TiltRatio        := %TILTRATIO%;\r\n"
                                            "    EdgeRatio        := %EDGERATIO%;\r\n"
                                            "    DarkVisible      := %DARKVISIBLE%;\r\n"
                                            "    InnerGlow        := %INNERGLOW%;\r\n"
                                            "    Style            := %STYLE%;\r\n"
                                            "    BackgroundColor  := %BACKGROUNDCOLOR%;\r\n"
                                            "    BrightColor      := %BRIGHTCOLOR%;\r\n"
                                            "    DarkColor        := %DARKCOLOR%;\r\n"
                                            "  end;\r\n"
                                            "end;\r\n");

namespace {

// Pascal name of an alignment; a value outside the three cases falls through the switch and is
// written as its number, e.g. 5 as "5".
QString alignmentName(TSegmentDisplay::TAlignment alignment)
{
    switch (alignment) {
    case TSegmentDisplay::taLeftJustify:
        return QStringLiteral("taLeftJustify");
    case TSegmentDisplay::taRightJustify:
        return QStringLiteral("taRightJustify");
    case TSegmentDisplay::taCenter:
        return QStringLiteral("taCenter");
    }
    return QString::number(int(alignment));
}

// Same scheme for the segment style: a known style gives its ss name, any other value its number.
QString styleName(TSegmentStyle style)
{
    switch (style) {
    case TDesign::ssClassic:
        return QStringLiteral("ssClassic");
    case TDesign::ssBlock:
        return QStringLiteral("ssBlock");
    case TDesign::ss80th:
        return QStringLiteral("ss80th");
    }
    return QString::number(int(style));
}

// Pascal boolean literals for the two flags.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString BuildCodeSnippet(TSegmentDisplay *display)
{
    // Ratios go through dot-separated settings with four decimals, so a gap ratio of 0.08 is
    // written 0.0800 even where the user's locale uses a decimal comma.
    const Kit::TFormatSettings dot = Kit::DotFormatSettings();
    const auto ratio = [&dot](float value) { return Kit::Format(u"%.4f", {double(value)}, dot); };
    // Colours are resolved to RGB, cut to the low 24 bits and written as a Pascal hex constant of
    // exactly six digits, e.g. 0x1234 as $001234; the C++ snippet instead writes the stored value.
    const auto color = [](TGraphicsColor value) {
        return Kit::Format(u"$%6.6x", {unsigned(DisplayControls::ColorToRGB(value) & 0xFFFFFFu)});
    };
    // Design holds every setting but padding, gap ratio and alignment, which belong to the display
    // itself.
    const TDesign *design = display->Design();
    // Padding is written as a plain integer; every other number passes through ratio or color
    // above.
    return Kit::FillTemplate(CodeTemplate,
                             {
                                 {u"%ALIGNMENT%", alignmentName(display->Alignment())},
                                 {u"%PADDING%", QString::number(display->Padding())},
                                 {u"%GAPRATIO%", ratio(display->GapRatio())},
                                 {u"%MODULERATIO%", ratio(design->ModuleRatio())},
                                 {u"%SEGMENTRATIO%", ratio(design->SegmentRatio())},
                                 {u"%SLITRATIO%", ratio(design->SlitRatio())},
                                 {u"%TILTRATIO%", ratio(design->TiltRatio())},
                                 {u"%EDGERATIO%", ratio(design->EdgeRatio())},
                                 {u"%INNERGLOW%", boolText(design->InnerGlow())},
                                 {u"%DARKVISIBLE%", boolText(design->DarkVisible())},
                                 {u"%BACKGROUNDCOLOR%", color(design->BackgroundColor())},
                                 {u"%BRIGHTCOLOR%", color(design->BrightColor())},
                                 {u"%DARKCOLOR%", color(design->DarkColor())},
                                 {u"%STYLE%", styleName(design->Style())},
                             });
}

// The braces keep the snippet's local Design pointer from clashing with names in the user's code.
QString BuildCppSnippet(TSegmentDisplay *display)
{
    using namespace Kit;
    // Fetched once and reused for every Design line, as the snippet's own local Design is.
    const TDesign *design = display->Design();
    // One line per setting. Colours are written as stored, so that a
    // system colour stays one.
    const QStringList lines = {
        QStringLiteral("{"),
        QStringLiteral("  TDesign *Design = SegmentDisplay->Design();"),
        QStringLiteral("  SegmentDisplay->SetPadding(%1);").arg(CppInt(display->Padding())),
        QStringLiteral("  SegmentDisplay->SetGapRatio(%1);").arg(CppFloat(display->GapRatio())),
        QStringLiteral("  SegmentDisplay->SetAlignment(%1);").arg(CppEnum(display->Alignment())),
        QStringLiteral("  Design->SetModuleRatio(%1);").arg(CppFloat(design->ModuleRatio())),
        QStringLiteral("  Design->SetSegmentRatio(%1);").arg(CppFloat(design->SegmentRatio())),
        QStringLiteral("  Design->SetSlitRatio(%1);").arg(CppFloat(design->SlitRatio())),
        QStringLiteral("  Design->SetTiltRatio(%1);").arg(CppFloat(design->TiltRatio())),
        QStringLiteral("  Design->SetEdgeRatio(%1);").arg(CppFloat(design->EdgeRatio())),
        QStringLiteral("  Design->SetDarkVisible(%1);").arg(CppBool(design->DarkVisible())),
        QStringLiteral("  Design->SetInnerGlow(%1);").arg(CppBool(design->InnerGlow())),
        QStringLiteral("  Design->SetStyle(%1);").arg(CppEnum(design->Style())),
        QStringLiteral("  ") + CppColorComment(),
        QStringLiteral("  Design->SetBackgroundColor(%1);").arg(CppColor(design->BackgroundColor())),
        QStringLiteral("  Design->SetBrightColor(%1);").arg(CppColor(design->BrightColor())),
        QStringLiteral("  Design->SetDarkColor(%1);").arg(CppColor(design->DarkColor())),
        QStringLiteral("}"),
    };
    // Joining with CR LF leaves the last line bare, so one more CR LF is appended to end the
    // closing brace's line too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace SegmentDisplayConfigurator
