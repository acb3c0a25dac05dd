/*
 * Registers the three controls with Designer: the constructor appends one ControlInterface per
 * control, each built from a Description of class name, header, object name, translated tool tip
 * and What's This text, a factory and an icon factory. The entries are children of the plugin, and
 * customWidgets returns them in the order appended here.
 */
#include "designer/DisplayControlsDesignerPlugin.h"

#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"
#include "controls/SignalStrength.h"
#include "designer/ControlInterface.h"

DisplayControlsDesignerPlugin::DisplayControlsDesignerPlugin(QObject *parent) : QObject(parent)
{
    m_widgets.append(new ControlInterface(
        {
            QStringLiteral("TSegmentDisplay"),
            QStringLiteral("controls/SegmentDisplay.h"),
            QStringLiteral("segmentDisplay"),
            tr("Segment display: seven-segment digits, colons and spacers"),
            tr("A row of LED or LCD style modules. Modules sets the kind of each position (\"8.\" a digit "
               "with point, \"8\" a digit, \":\" a colon, \"_\" a spacer), Text what they show; the "
               "Design properties set proportions, tilt, colours and segment shape."),
            [](QWidget *parent) -> QWidget * { return new TSegmentDisplay(parent); },
            []() -> QWidget * {
                // The icon is one module, a digit with point, showing "8." at 22 by 32 pixels;
                // ControlInterface::icon owns and deletes this parentless control.
                auto *display = new TSegmentDisplay;
                display->SetModules(QStringLiteral("8."));
                display->SetText("8.");
                display->SetPadding(1);
                display->resize(22, 32);
                return display;
            },
        },
        this));
    m_widgets.append(new ControlInterface(
        {
            QStringLiteral("TLedMeter"),
            QStringLiteral("controls/LedMeter.h"),
            QStringLiteral("ledMeter"),
            tr("LED meter: bars of LED segments"),
            tr("One or more bars of LED segments, vertical or horizontal, one-sided or centred on zero. "
               "ColorScheme picks the colours of the scale (0 Simple, 1 Sound, 2 Rainbow); finer colour "
               "nodes are set in code."),
            [](QWidget *parent) -> QWidget * { return new TLedMeter(parent); },
            []() -> QWidget * {
                // A 32 by 32 meter of three bars with small segments and gaps, each bar given its
                // own level through SetLevels(bar, level).
                auto *meter = new TLedMeter;
                meter->resize(32, 32);
                meter->SetBarCount(3);
                meter->SetSegmentSize(4);
                meter->SetGapSize(2);
                meter->SetLevels(0, 0.6f);
                meter->SetLevels(1, 0.9f);
                meter->SetLevels(2, 0.4f);
                return meter;
            },
        },
        this));
    m_widgets.append(new ControlInterface(
        {
            QStringLiteral("TSignalStrength"),
            QStringLiteral("controls/SignalStrength.h"),
            QStringLiteral("signalStrength"),
            tr("Signal strength: bars of rising height"),
            tr("A row of bars of rising height, like a phone's signal indicator, of which as many are lit "
               "as Level says between MinLevel and MaxLevel."),
            [](QWidget *parent) -> QWidget * { return new TSignalStrength(parent); },
            []() -> QWidget * {
                // Only the level differs from a new control; bar count, range and colours stay the
                // defaults.
                auto *signal = new TSignalStrength;
                signal->SetLevel(0.75f);
                return signal;
            },
        },
        this));
}
