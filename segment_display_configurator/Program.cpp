#include "segment_display_configurator/Program.h"

#include "segment_display_configurator/DisplayExamplesDlg.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/PreviewDlg.h"

namespace SegmentDisplayConfigurator {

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
    // Each window clears its global when it goes.
    delete PreviewDialog;
    delete DisplayExamplesDialog;
    delete MainDialog;
}

} // namespace SegmentDisplayConfigurator
