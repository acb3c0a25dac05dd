#pragma once
// The window that shows the display being configured.

#include "configurator_kit/ControlHost.h"

#include <QWidget>
#include <memory>

class TSegmentDisplay;

namespace SegmentDisplayConfigurator {

namespace Ui {
class TPreviewDialog;
}

class TPreviewDialog : public QWidget
{
    Q_OBJECT

public:
    /// Takes the main dialog's display and shows it over the whole window.
    explicit TPreviewDialog(QWidget *parent = nullptr);
    ~TPreviewDialog() override;

    /// The display shown; null once the main dialog has freed it.
    TSegmentDisplay *SegmentDisplay() const { return m_segmentDisplay.Control(); }

private:
    void formCreate();

    std::unique_ptr<Ui::TPreviewDialog> ui;
    TControlView<TSegmentDisplay> m_segmentDisplay;
};

} // namespace SegmentDisplayConfigurator
