#pragma once
// The preview dialog of the signal strength configurator: shows the main
// dialog's control in a panel, its size, and a track bar for its level.

#include "configurator_kit/ControlHost.h"
#include "controls/SignalStrength.h"

#include <QWidget>
#include <memory>

class QFrame;
class QSlider;

namespace SignalStrengthConfigurator {

namespace Ui {
class TPreviewDialog;
}

/// The preview dialog. It shows the main dialog's control without owning it.
class TPreviewDialog : public QWidget
{
    Q_OBJECT

public:
    /// The free space kept around PanelPreview on every side.
    static constexpr int PanelBorderSpacing = 100;
    /// The inner border of PanelPreview.
    static constexpr int PanelInnerBorder = 10;
    /// The least width and height of the control: four bars of a few pixels
    /// each, with their gaps.
    static constexpr int MinimumControlSize = 24;

    /// Takes the control of the main dialog, which must exist already, and
    /// opens centred on it.
    explicit TPreviewDialog(QWidget *parent = nullptr);
    ~TPreviewDialog() override;

    /// The main dialog's control while it exists, else null.
    TSignalStrength *SignalStrength() const { return m_signalStrength.Control(); }
    /// The panel the control stands on; its colour is the background.
    QFrame *PanelPreview() const;
    /// The track bar that sets the level in hundredths of the range.
    QSlider *TrackBarLevel() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void formCreate();
    void formResize();
    void trackBarLevelChange(int position);
    void arrangeControls();

    std::unique_ptr<Ui::TPreviewDialog> ui;
    TControlView<TSignalStrength> m_signalStrength;
    /// Distance of the track bar from the right and bottom edges.
    int m_trackBarRight = 0;
    int m_trackBarBottom = 0;
    /// The laid-out size of the size caption, which grows with its text.
    QSize m_labelSize;
};

} // namespace SignalStrengthConfigurator
