#include "led_meter_configurator/Program.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/Windows.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/PreviewDlg.h"

namespace LedMeterConfigurator {

QPointer<TMainDialog> MainDialog;
QPointer<TPreviewDialog> PreviewDialog;

void CreateForms()
{
    MainDialog = new TMainDialog;
    TApplication::SetMainForm(MainDialog);
    PreviewDialog = new TPreviewDialog;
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

} // namespace LedMeterConfigurator
