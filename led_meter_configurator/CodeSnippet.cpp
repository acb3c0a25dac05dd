/*
 * Turns a meter's settings into the two code samples the configurator shows. BuildCodeSnippet
 * fills CodeTemplate's %NAME% markers and writes a Pascal-style with block; BuildCppSnippet
 * assembles a list of setter calls. Both end each line with CR LF, clear the colour nodes and then
 * add one per existing node in collection order, so running either rebuilds the current scale.
 */
#include "led_meter_configurator/MainDlg.h"

#include "configurator_kit/CppLiterals.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/Snippet.h"

#include <QStringList>
#include <cmath>

namespace LedMeterConfigurator {

// Eleven lines, each ended by CR LF; 369 characters.
const QString CodeTemplate = QStringLiteral("with LedMeter do begin\r\n"
                                            "  BarCount           := %BARCOUNT%;\r\n"
                                            "  MinLevel           := %MINLEVEL%;\r\n"
                                            "  SegmentSize        := %SEGMENTSIZE%;\r\n"
                                            "  GapSize            := %GAPSIZE%;\r\n"
                                            "  Style              := %STYLE%;\r\n"
                                            "  Orientation        := %ORIENTATION%;\r\n"
                                            "  AutoZero           := %AUTOZERO%;\r\n"
                                            "  AutoZeroInterval   := %AUTOZEROINTERVAL%;\r\n"
                                            "  ColorNodes.Clear;\r\n"
                                            "%COLORNODES%end;\r\n");

// The Pascal text covers only the template's settings plus the nodes; peak hold, clip and fall
// rate appear in the C++ text alone.
QString BuildCodeSnippet(TLedMeter *meter)
{
    // Handed to every float formatting below; the dialog's own FormatLevel passes no settings.
    const Kit::TFormatSettings dot = Kit::DotFormatSettings();
    QString nodes;
    const TColorNodeCollection *collection = meter->ColorNodes();
    for (int i = 0; i < collection->Count(); ++i) {
        const TColorNode *node = collection->Items(i);
        nodes += QStringLiteral("  with ColorNodes.Add as TColorNode do begin\r\n");
        // Colours go through %6.6x after a $ and levels through %.2f, e.g. a level of 12.5 as
        // 12.50; finer digits of a level are dropped here but kept by the C++ snippet.
        nodes += Kit::Format(u"    OnColor := $%6.6x;\r\n    OffColor := $%6.6x;\r\n    Level := %.2f;\r\n",
                             {node->OnColor(), node->OffColor(), node->Level()}, dot);
        nodes += QStringLiteral("  end;\r\n");
    }
    // Each marker is replaced by its value; with no nodes %COLORNODES% is empty and the text ends
    // with "ColorNodes.Clear;" followed by "end;".
    return Kit::FillTemplate(
        CodeTemplate,
        {
            {u"%BARCOUNT%", QString::number(meter->BarCount())},
            {u"%MINLEVEL%", Kit::Format(u"%.2f", {meter->MinLevel()}, dot)},
            {u"%SEGMENTSIZE%", QString::number(meter->SegmentSize())},
            {u"%GAPSIZE%", QString::number(meter->GapSize())},
            {u"%STYLE%",
             meter->Style() == TLedMeter::lsNormal ? QStringLiteral("lsNormal") : QStringLiteral("lsBiDirectional")},
            {u"%ORIENTATION%",
             meter->Orientation() == TLedMeter::loVertical ? QStringLiteral("loVertical")
                                                           : QStringLiteral("loHorizontal")},
            {u"%AUTOZERO%", meter->AutoZero() ? QStringLiteral("true") : QStringLiteral("false")},
            {u"%AUTOZEROINTERVAL%", QString::number(meter->AutoZeroInterval())},
            {u"%COLORNODES%", nodes},
        });
}

QString BuildCppSnippet(TLedMeter *meter)
{
    using namespace Kit;
    // One line per setting, then the colour nodes. What Add() returns may be
    // null (a change handler of the user's may free the node), so each node
    // is set only when it is there.
    QStringList lines = {
        QStringLiteral("{"),
        QStringLiteral("  LedMeter->SetBarCount(%1);").arg(CppInt(meter->BarCount())),
        QStringLiteral("  LedMeter->SetMinLevel(%1);").arg(CppFloat(meter->MinLevel())),
        QStringLiteral("  LedMeter->SetSegmentSize(%1);").arg(CppInt(meter->SegmentSize())),
        QStringLiteral("  LedMeter->SetGapSize(%1);").arg(CppInt(meter->GapSize())),
        QStringLiteral("  LedMeter->SetStyle(%1);").arg(CppEnum(meter->Style())),
        QStringLiteral("  LedMeter->SetOrientation(%1);").arg(CppEnum(meter->Orientation())),
        QStringLiteral("  LedMeter->SetAutoZero(%1);").arg(CppBool(meter->AutoZero())),
        QStringLiteral("  LedMeter->SetAutoZeroInterval(%1);").arg(CppInt(meter->AutoZeroInterval())),
        QStringLiteral("  ") + CppColorComment(),
    };
    // Peaks, clip indicator and fall rate only where they differ from a new
    // meter's, so that a meter without them reads as before.
    if (meter->PeakHold())
        lines << QStringLiteral("  LedMeter->SetPeakHold(true);");
    // PeakHoldTime and ClipColor are compared with TLedMeter's default constants; PeakHold,
    // ClipResetOnClick and FallRate with false and 0.
    if (meter->PeakHoldTime() != TLedMeter::DefaultPeakHoldTime)
        lines << QStringLiteral("  LedMeter->SetPeakHoldTime(%1);").arg(CppInt(meter->PeakHoldTime()));
    // A NaN clip level means the indicator is off, so only a set level produces a line; NaN is
    // also what blank clip text in the dialog gives.
    if (!std::isnan(meter->ClipLevel()))
        lines << QStringLiteral("  LedMeter->SetClipLevel(%1);").arg(CppFloat(meter->ClipLevel()));
    if (meter->ClipColor() != TLedMeter::DefaultClipColor)
        lines << QStringLiteral("  LedMeter->SetClipColor(%1);").arg(CppColor(meter->ClipColor()));
    if (meter->ClipResetOnClick())
        lines << QStringLiteral("  LedMeter->SetClipResetOnClick(true);");
    if (meter->FallRate() != 0.0f)
        lines << QStringLiteral("  LedMeter->SetFallRate(%1);").arg(CppFloat(meter->FallRate()));
    // The generated code reaches the nodes through a local named ColorNodes and empties the
    // collection before re-adding them.
    lines << QStringLiteral("  TColorNodeCollection *ColorNodes = LedMeter->ColorNodes();")
          << QStringLiteral("  ColorNodes->Clear();");
    const TColorNodeCollection *collection = meter->ColorNodes();
    for (int i = 0; i < collection->Count(); ++i) {
        const TColorNode *node = collection->Items(i);
        // Five lines per node: the guarded Add, three setters with the values in full, and the
        // closing brace.
        lines << QStringLiteral("  if (TColorNode *Node = ColorNodes->Add()) {")
              << QStringLiteral("    Node->SetOnColor(%1);").arg(CppColor(node->OnColor()))
              << QStringLiteral("    Node->SetOffColor(%1);").arg(CppColor(node->OffColor()))
              << QStringLiteral("    Node->SetLevel(%1);").arg(CppFloat(node->Level())) << QStringLiteral("  }");
    }
    lines << QStringLiteral("}");
    // Joined with CR LF and given a final CR LF, so the closing brace ends its line like the
    // Pascal "end;".
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace LedMeterConfigurator
