#pragma once
// The preview dialog of the LED meter configurator: shows the main dialog's
// meter on a black panel; the mouse sets levels in it.

#include "configurator_kit/ControlHost.h"
#include "controls/LedMeter.h"

#include <QWidget>
#include <memory>

namespace LedMeterConfigurator {

namespace Ui {
class TPreviewDialog;
}

/// The preview window. It shows the main dialog's meter but does not own it.
class TPreviewDialog : public QWidget
{
    Q_OBJECT

public:
    /// Takes the meter of the main dialog, which must exist already.
    explicit TPreviewDialog(QWidget *parent = nullptr);
    ~TPreviewDialog() override;

    /// The meter shown; null once the main dialog has freed it.
    TLedMeter *LedMeter() const { return m_ledMeter.Control(); }

protected:
    /// The user cannot close the window (it has no close button, and a close
    /// request from the window system is refused); it goes with the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void formCreate();

    std::unique_ptr<Ui::TPreviewDialog> ui;
    TControlView<TLedMeter> m_ledMeter;
};

} // namespace LedMeterConfigurator
