#pragma once
// The main dialog of the LED meter configurator: an editor for every property
// of the one meter, the colour-node editor, level test buttons and the code
// pane with its snippet.

#include "configurator_kit/ControlHost.h"
#include "controls/LedMeter.h"

#include <QString>
#include <QWidget>
#include <memory>

class QPainter;
class TColorDialog;
namespace Kit {
class TCodeLanguageSwitch;
}

namespace LedMeterConfigurator {

namespace Ui {
class TMainDialog;
}

/// The snippet's template: eleven lines ended by CR LF, with one
/// placeholder per property in capitals between percent signs.
extern const QString CodeTemplate;

/// The Pascal code that gives a meter called LedMeter in the user's program
/// the settings and colour nodes of `meter`. Lines end in CR LF; numbers use
/// "." as decimal separator under every locale. Reads the meter only.
QString BuildCodeSnippet(TLedMeter *meter);

/// The same settings and colour nodes as C++ statements on a
/// `TLedMeter *LedMeter`, through its public API, in a block of their own;
/// one line per setting, ended by CR LF. Floats read back exactly.
QString BuildCppSnippet(TLedMeter *meter);

/// The main window. It owns the meter: the meter is freed with the dialog,
/// whichever window shows it.
///
/// The window is a plain top-level widget rather than a QDialog, so that
/// Escape does not close it and Return in an edit clicks no default button.
class TMainDialog : public QWidget
{
    Q_OBJECT

public:
    /// Space the meter keeps free on every side inside the window that shows
    /// it (the preview's panel).
    static constexpr int MeterBorderSpacing = 10;

    explicit TMainDialog(QWidget *parent = nullptr);
    ~TMainDialog() override;

    /// The one meter of the program; null once it has been freed.
    TLedMeter *LedMeter() const { return m_ledMeter.Control(); }

    /// Text of a level with two decimals under the user's number format.
    QString FormatLevel(float value) const;
    /// Refills every editor and the code pane from the meter. The snippet is
    /// built anew only when something it shows has changed.
    void UpdateControls();
    /// The selected colour node in the list, or -1.
    int SelectedColorNode() const;
    /// Height of an item of the colour-node list.
    int ColorNodeItemHeight() const;

    // Event handlers, named after the component and event they serve.
    void RadioButtonNormalClick();
    void RadioButtonVerticalClick();
    void ListBoxColorNodesClick();
    /// Draws list item `index` into `r`: background, level text, and the
    /// bright and dark swatches at the right.
    void ListBoxColorNodesDrawItem(QPainter *painter, int index, const QRect &r, bool selected);
    void PanelColorOnClick();
    void PanelColorOffClick();
    void ButtonAddColorNodeClick();
    void ButtonDelColorNodeClick();
    void ButtonSimpleSchemeClick();
    void ButtonSoundSchemeClick();
    void ButtonRainbowSchemeClick();
    void CheckBoxAutoZeroClick();
    void ButtonRampClick();
    void ButtonSinusClick();
    void CheckBoxPeakHoldClick();
    /// Lets the user pick the clip colour.
    void PanelClipColorClick();
    void ButtonCopyClick();
    /// Refreshes the dialog (UpdateControls): at once for every change but
    /// the meter's own auto-zero ticks, which are followed once per turn of
    /// the event loop, however many bars a tick moves.
    void LedMeterChange(TLedMeter *sender);
    void LedMeterMouseDown(TGraphicControl *sender, Qt::MouseButton button, TShiftState shift, int x, int y);
    void LedMeterMouseMove(TGraphicControl *sender, TShiftState shift, int x, int y);

    /// The colour picker of the colour panels.
    TColorDialog *ColorDialog() const { return m_colorDialog; }

private:
    void formCreate();
    /// Shows the selected node in the level edit and the colour panels, or
    /// clears and disables them when no node is selected.
    void showSelectedNode();
    /// Lets the user pick the selected node's bright or dark colour.
    void pickNodeColor(bool bright);
    /// Rebuilds the snippet when something it shows has changed.
    void updateCode();

    std::unique_ptr<Ui::TMainDialog> ui;
    TControlHost<TLedMeter> m_ledMeter;
    TColorDialog *m_colorDialog;
    Kit::TCodeLanguageSwitch *m_codeLanguage = nullptr;
    QByteArray m_codeInputs;      ///< what the snippets shown were built from
    bool m_updatePending = false; ///< a refresh for auto-zero ticks is posted
};

} // namespace LedMeterConfigurator
