#pragma once
// The preview dialog of the signal strength configurator: shows the
// main dialog's control in a panel, its size, and a track bar for its level.

#include "controls/SignalStrength.h"
#include "ui_PreviewDlg.h"

#include <QPointer>
#include <QWidget>

namespace SignalStrengthConfigurator {

/// The preview dialog. Its components are public members named as in the
/// form (PanelPreview, LabelSize, TrackBarLevel).
///
/// It refers to the main dialog's control without owning it: while the
/// preview exists the control is a child of PanelPreview; when the preview is
/// destroyed first it hands the control back (without a parent), and when the
/// main dialog frees the control first the reference becomes null.
class TPreviewDialog : public QWidget, public Ui::TPreviewDialog
{
    Q_OBJECT

public:
    /// Creates the form, runs FormCreate (which needs MainDialog) and shows
    /// the window. Sets the global PreviewDialog.
    explicit TPreviewDialog(QWidget *parent = nullptr);
    /// Hands the control back to nobody and clears PreviewDialog.
    ~TPreviewDialog() override;

    /// The main dialog's control while it exists, else null.
    TSignalStrength *SignalStrength() const { return FSignalStrength; }

    /// The free space kept around PanelPreview on every side.
    static constexpr int PanelBorderSpacing = 100;
    /// The inner border of PanelPreview.
    static constexpr int PanelInnerBorder = 10;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormResize();
    void TrackBarLevelChange(int position);
    /// Places the panel, the control in it and the track bar for the
    /// window's size (client alignment and anchors).
    void ArrangeControls();

    QPointer<TSignalStrength> FSignalStrength;
    /// Distance of the track bar from the right and bottom edges.
    int FTrackBarRight = 0;
    int FTrackBarBottom = 0;
};

/// The preview dialog while it exists, else null.
extern TPreviewDialog *PreviewDialog;

} // namespace SignalStrengthConfigurator
