#include "segment_display_configurator/PreviewDlg.h"

#include "ui_PreviewDlg.h"

#include "controls/SegmentDisplay.h"
#include "segment_display_configurator/MainDlg.h"

namespace SegmentDisplayConfigurator {

TPreviewDialog *PreviewDialog = nullptr;

TPreviewDialog::TPreviewDialog(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TPreviewDialog>())
{
    setObjectName(QStringLiteral("PreviewDialog"));
    ui->setupUi(this);
    // Closing the preview hides it; only the main dialog ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(495, 367);
    FormCreate();
}

TPreviewDialog::~TPreviewDialog()
{
    if (PreviewDialog == this)
        PreviewDialog = nullptr;
    if (FSegmentDisplay && FSegmentDisplay->parent() == this) {
        FSegmentDisplay->hide();
        FSegmentDisplay->setParent(nullptr);
    }
}

void TPreviewDialog::FormCreate()
{
    FSegmentDisplay = MainDialog ? MainDialog->SegmentDisplay() : nullptr;
    if (!FSegmentDisplay)
        return;
    FSegmentDisplay->setParent(this);
    layout()->addWidget(FSegmentDisplay);
    FSegmentDisplay->setVisible(true);
}

} // namespace SegmentDisplayConfigurator
