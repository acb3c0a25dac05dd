#pragma once
// The main dialog of the signal strength configurator: an editor for every
// property of the one TSignalStrength control, which the preview dialog
// shows.

#include "configurator_kit/ControlHost.h"
#include "controls/SignalStrength.h"

#include <QWidget>
#include <memory>

class TColorDialog;
class TColorPanel;

namespace SignalStrengthConfigurator {

namespace Ui {
class TMainDialog;
}

/// The main dialog. It owns the control, which the preview dialog shows.
class TMainDialog : public QWidget
{
    Q_OBJECT

public:
    /// The free space the control keeps on all sides inside the preview's
    /// panel.
    static constexpr int SignalStrengthBorderSpacing = 4;

    explicit TMainDialog(QWidget *parent = nullptr);
    ~TMainDialog() override;

    /// The one control, created by this dialog and freed with it.
    TSignalStrength *SignalStrength() const { return m_signalStrength.Control(); }
    /// The colour dialog of the three colour panels.
    TColorDialog *ColorDialog() const { return m_colorDialog; }
    /// The panel that shows the preview's background colour.
    TColorPanel *PanelBackground() const;

    /// Fills every editor from the control and sets the preview's track bar.
    void UpdateControls(QObject *sender);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void formCreate();
    void formShow();
    void panelBrightColorClick();
    void panelDarkColorClick();
    void panelBackgroundClick();

    std::unique_ptr<Ui::TMainDialog> ui;
    TControlHost<TSignalStrength> m_signalStrength;
    TColorDialog *m_colorDialog;
};

} // namespace SignalStrengthConfigurator
