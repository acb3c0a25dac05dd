#include "signal_strength_configurator/Program.h"

#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/PreviewDlg.h"

namespace SignalStrengthConfigurator {

void CreateForms()
{
    // The main dialog first: it creates the control, and being created first
    // it is the main form. The preview takes the control over.
    MainDialog = new TMainDialog();
    PreviewDialog = new TPreviewDialog();
}

void DestroyForms()
{
    delete PreviewDialog;
    delete MainDialog;
}

} // namespace SignalStrengthConfigurator
