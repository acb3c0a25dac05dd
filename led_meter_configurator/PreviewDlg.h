#pragma once
// The preview dialog of the LED meter configurator: shows the
// main dialog's meter on a black panel; the mouse sets levels in it.

#include "controls/LedMeter.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace LedMeterConfigurator {

class TMainDialog;

namespace Ui {
class TPreviewDialog;
}

/// The preview window. It shows the meter of a main dialog but does not own
/// it: when the preview goes first it hands the meter back (without a
/// parent) to be freed by the main dialog; when the main dialog goes first
/// the meter leaves the preview with it.
class TPreviewDialog : public QWidget
{
    Q_OBJECT

public:
    /// A preview of the meter of Main (the program's MainDialog by default),
    /// which must exist already.
    explicit TPreviewDialog(TMainDialog *Main, QWidget *parent = nullptr);
    TPreviewDialog();
    ~TPreviewDialog() override;

    /// The meter shown; null once it has been freed by its owner.
    TLedMeter *LedMeter() const { return FLedMeter; }

protected:
    /// The user cannot close the window (it has no close button, and a close
    /// request from the window system is refused); it goes with the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(TMainDialog *Main);

    std::unique_ptr<Ui::TPreviewDialog> ui;
    QPointer<TLedMeter> FLedMeter;
};

/// The preview dialog of the running program (set by CreateForms, cleared
/// when the dialog is destroyed).
extern TPreviewDialog *PreviewDialog;

} // namespace LedMeterConfigurator
