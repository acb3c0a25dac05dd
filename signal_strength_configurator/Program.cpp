#include "signal_strength_configurator/Program.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/Windows.h"
#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/PreviewDlg.h"

namespace SignalStrengthConfigurator {

QPointer<TMainDialog> MainDialog;
QPointer<TPreviewDialog> PreviewDialog;

void CreateForms()
{
    MainDialog = new TMainDialog;
    TApplication::SetMainForm(MainDialog);
    PreviewDialog = new TPreviewDialog;
    // Centred on the main dialog it would hide it: it opens beside it.
    Kit::MoveBeside(PreviewDialog, PreviewDialog->pos(), {MainDialog});
    Kit::AddShowPreviewAction(MainDialog, PreviewDialog);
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
