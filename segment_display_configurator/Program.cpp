#include "segment_display_configurator/Program.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/Windows.h"
#include "segment_display_configurator/DisplayExamplesDlg.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/PreviewDlg.h"

namespace SegmentDisplayConfigurator {

QPointer<TMainDialog> MainDialog;
Kit::TFormOnDemand<TDisplayExamplesDialog> DisplayExamplesDialog;
QPointer<TPreviewDialog> PreviewDialog;

void CreateForms()
{
    MainDialog = new TMainDialog;
    TApplication::SetMainForm(MainDialog);
    // The main dialog has no position of its own: it opens centred on the
    // screen, where window managers put a new window.
    Kit::MoveOnScreen(MainDialog, Kit::CentredOn(MainDialog, Kit::DesktopArea()));
    MainDialog->show();
    DisplayExamplesDialog.CreateOnDemand();
    PreviewDialog = new TPreviewDialog;
    Kit::MoveBeside(PreviewDialog, PreviewDialog->pos(), {MainDialog});
    Kit::AddShowPreviewAction(MainDialog, PreviewDialog);
    PreviewDialog->show();
}

void DestroyForms()
{
    delete PreviewDialog;
    DisplayExamplesDialog.Destroy();
    delete MainDialog;
}

} // namespace SegmentDisplayConfigurator
