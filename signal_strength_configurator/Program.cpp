#include "signal_strength_configurator/Program.h"

#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/PreviewDlg.h"

namespace SignalStrengthConfigurator {

QPointer<TMainDialog> MainDialog;
QPointer<TPreviewDialog> PreviewDialog;

void CreateForms()
{
    MainDialog = new TMainDialog;
    PreviewDialog = new TPreviewDialog;
    // The main dialog is shown last, so that it is the active window.
    PreviewDialog->show();
    MainDialog->show();
}

void DestroyForms()
{
    delete PreviewDialog;
    delete MainDialog;
}

} // namespace SignalStrengthConfigurator
