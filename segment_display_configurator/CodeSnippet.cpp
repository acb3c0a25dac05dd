#include "segment_display_configurator/MainDlg.h"

#include "platform/Color.h"
#include "configurator_kit/Format.h"

namespace SegmentDisplayConfigurator {

const QString CodeTemplate = QStringLiteral(
    "with SegmentDisplay do begin\r\n"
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

void replaceFirst(QString &text, const QString &placeholder, const QString &value)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

QString alignmentName(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify: return QStringLiteral("taLeftJustify");
    case taRightJustify: return QStringLiteral("taRightJustify");
    case taCenter: return QStringLiteral("taCenter");
    }
    return QString::number(int(alignment));
}

QString styleName(TSegmentStyle style)
{
    switch (style) {
    case ssClassic: return QStringLiteral("ssClassic");
    case ssBlock: return QStringLiteral("ssBlock");
    case ss80th: return QStringLiteral("ss80th");
    }
    return QString::number(int(style));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString BuildCodeSnippet(TSegmentDisplay *Display)
{
    const Kit::TFormatSettings dot = Kit::DotFormatSettings();
    const auto ratio = [&dot](float value) { return Kit::Format(u"%.4f", {double(value)}, dot); };
    const auto color = [](TGraphicsColor value) {
        return Kit::Format(u"$%6.6x", {unsigned(Platform::ColorToRGB(value) & 0xFFFFFFu)});
    };
    const TDesign *design = Display->Design();

    QString code = CodeTemplate;
    replaceFirst(code, QStringLiteral("%ALIGNMENT%"), alignmentName(Display->Alignment()));
    replaceFirst(code, QStringLiteral("%PADDING%"), Kit::Format(u"%d", {Display->Padding()}));
    replaceFirst(code, QStringLiteral("%GAPRATIO%"), ratio(Display->GapRatio()));
    replaceFirst(code, QStringLiteral("%MODULERATIO%"), ratio(design->ModuleRatio()));
    replaceFirst(code, QStringLiteral("%SEGMENTRATIO%"), ratio(design->SegmentRatio()));
    replaceFirst(code, QStringLiteral("%SLITRATIO%"), ratio(design->SlitRatio()));
    replaceFirst(code, QStringLiteral("%TILTRATIO%"), ratio(design->TiltRatio()));
    replaceFirst(code, QStringLiteral("%EDGERATIO%"), ratio(design->EdgeRatio()));
    replaceFirst(code, QStringLiteral("%INNERGLOW%"), boolText(design->InnerGlow()));
    replaceFirst(code, QStringLiteral("%DARKVISIBLE%"), boolText(design->DarkVisible()));
    replaceFirst(code, QStringLiteral("%BACKGROUNDCOLOR%"), color(design->BackgroundColor()));
    replaceFirst(code, QStringLiteral("%BRIGHTCOLOR%"), color(design->BrightColor()));
    replaceFirst(code, QStringLiteral("%DARKCOLOR%"), color(design->DarkColor()));
    replaceFirst(code, QStringLiteral("%STYLE%"), styleName(design->Style()));
    return code;
}

} // namespace SegmentDisplayConfigurator
