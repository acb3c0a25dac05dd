#include "segment_display_configurator/Program.h"

#include "segment_display_configurator/DisplayExamplesDlg.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/PreviewDlg.h"

namespace SegmentDisplayConfigurator {

QPointer<TMainDialog> MainDialog;
QPointer<TDisplayExamplesDialog> DisplayExamplesDialog;
QPointer<TPreviewDialog> PreviewDialog;

void CreateForms()
{
    MainDialog = new TMainDialog;
    MainDialog->show();
    DisplayExamplesDialog = new TDisplayExamplesDialog;
    PreviewDialog = new TPreviewDialog;
    PreviewDialog->show();
}

void DestroyForms()
{
    delete PreviewDialog;
    delete DisplayExamplesDialog;
    delete MainDialog;
}

} // namespace SegmentDisplayConfigurator
