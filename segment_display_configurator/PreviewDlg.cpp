#include "segment_display_configurator/PreviewDlg.h"

#include "ui_PreviewDlg.h"

#include "configurator_kit/Windows.h"
#include "controls/SegmentDisplay.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/Program.h"

namespace SegmentDisplayConfigurator {

TPreviewDialog::TPreviewDialog(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TPreviewDialog>())
{
    ui->setupUi(this);
    // Closing the preview hides it; only the main dialog ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    Kit::MoveOnScreen(this, QPoint(495, 367));
    formCreate();
}

TPreviewDialog::~TPreviewDialog() = default;

void TPreviewDialog::formCreate()
{
    // The display fills the window: the window's layout has no margins, and
    // the window, not the display's size hint, decides the size.
    TSegmentDisplay *display = MainDialog ? MainDialog->SegmentDisplay() : nullptr;
    if (display)
        display->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_segmentDisplay.Show(display, this);
}

} // namespace SegmentDisplayConfigurator
