#include "led_meter_configurator/MainDlg.h"

#include "configurator_kit/Format.h"
#include "configurator_kit/Snippet.h"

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

QString BuildCodeSnippet(TLedMeter *meter)
{
    const Kit::TFormatSettings dot = Kit::DotFormatSettings();
    QString nodes;
    const TColorNodeCollection *collection = meter->ColorNodes();
    for (int i = 0; i < collection->Count(); ++i) {
        const TColorNode *node = collection->Items(i);
        nodes += QStringLiteral("  with ColorNodes.Add as TColorNode do begin\r\n");
        nodes += Kit::Format(u"    OnColor := $%6.6x;\r\n    OffColor := $%6.6x;\r\n    Level := %.2f;\r\n",
                             {node->OnColor(), node->OffColor(), node->Level()}, dot);
        nodes += QStringLiteral("  end;\r\n");
    }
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

} // namespace LedMeterConfigurator
