#pragma once
// The window that shows the display being configured.

#include <QPointer>
#include <QWidget>
#include <memory>

class TSegmentDisplay;

namespace Ui {
class TPreviewDialog;
}

namespace SegmentDisplayConfigurator {

class TPreviewDialog : public QWidget
{
    Q_OBJECT

public:
    /// Takes the main dialog's display and shows it over the whole window.
    explicit TPreviewDialog(QWidget *parent = nullptr);
    /// Gives the display back to its owner, the main dialog.
    ~TPreviewDialog() override;

    TSegmentDisplay *SegmentDisplay() const { return FSegmentDisplay; }

private:
    void FormCreate();

    std::unique_ptr<Ui::TPreviewDialog> ui;
    QPointer<TSegmentDisplay> FSegmentDisplay;
};

/// The preview window of the running program.
extern TPreviewDialog *PreviewDialog;

} // namespace SegmentDisplayConfigurator
