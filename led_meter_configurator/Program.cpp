#include "led_meter_configurator/Program.h"

#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/PreviewDlg.h"

namespace LedMeterConfigurator {

void CreateForms()
{
    MainDialog = new TMainDialog;
    PreviewDialog = new TPreviewDialog(MainDialog);
    // The preview is visible from the start; the main dialog comes last so
    // that it is the active window.
    PreviewDialog->show();
    MainDialog->show();
}

void FreeForms()
{
    delete PreviewDialog; // its destructor clears PreviewDialog
    delete MainDialog;    // and this one MainDialog
}

} // namespace LedMeterConfigurator
