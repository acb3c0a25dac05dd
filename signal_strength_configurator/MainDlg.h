#pragma once
// The main dialog of the signal strength configurator: an editor
// for every property of the one TSignalStrength control, which the preview
// dialog shows.

#include "controls/SignalStrength.h"
#include "platform/Color.h"
#include "ui_MainDlg.h"

#include <QPointer>
#include <QWidget>

class TColorDialog;

namespace SignalStrengthConfigurator {

/// The main dialog. Its components are public members named as in the form
/// (EditLevel, PanelBrightColor, ...), and the children of the window carry
/// the same object names.
///
/// The dialog owns the control: it creates it without a parent and deletes it
/// when it is destroyed. The preview dialog parents it for display only and
/// hands it back when it goes first.
class TMainDialog : public QWidget, public Ui::TMainDialog
{
    Q_OBJECT

public:
    /// The border spacing of the control on all sides (BorderSpacing.Around),
    /// kept by the preview when it lays the control out in its panel.
    static constexpr int SignalStrengthBorderSpacing = 4;

    /// Creates the form and runs FormCreate. Sets the global MainDialog.
    explicit TMainDialog(QWidget *parent = nullptr);
    /// Deletes the control (wherever it is shown) and clears MainDialog.
    ~TMainDialog() override;

    /// The one control, created by this dialog and freed with it.
    TSignalStrength *SignalStrength() const { return FSignalStrength; }
    /// The colour dialog of the three colour panels.
    TColorDialog *ColorDialog() const { return FColorDialog; }

    /// Fills every editor from the control and sets the preview's track bar.
    void UpdateControls(QObject *Sender);

    /// The colour a colour panel shows.
    static TGraphicsColor PanelColor(const QWidget *panel);
    /// Gives a colour panel a colour.
    static void SetPanelColor(QWidget *panel, TGraphicsColor color);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();

    void EditBarCountChange();
    void PanelBrightColorClick();
    void PanelDarkColorClick();
    void PanelBackgroundClick();

    QPointer<TSignalStrength> FSignalStrength;
    TColorDialog *FColorDialog = nullptr;
};

/// The main dialog while it exists, else null.
extern TMainDialog *MainDialog;

} // namespace SignalStrengthConfigurator
