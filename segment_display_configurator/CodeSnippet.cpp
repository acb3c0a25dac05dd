#include "segment_display_configurator/MainDlg.h"

#include "configurator_kit/Format.h"
#include "configurator_kit/Snippet.h"
#include "core/Color.h"

namespace SegmentDisplayConfigurator {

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

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString BuildCodeSnippet(TSegmentDisplay *display)
{
    const Kit::TFormatSettings dot = Kit::DotFormatSettings();
    const auto ratio = [&dot](float value) { return Kit::Format(u"%.4f", {double(value)}, dot); };
    const auto color = [](TGraphicsColor value) {
        return Kit::Format(u"$%6.6x", {unsigned(DisplayControls::ColorToRGB(value) & 0xFFFFFFu)});
    };
    const TDesign *design = display->Design();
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

} // namespace SegmentDisplayConfigurator
