#include "led_meter_configurator/PreviewDlg.h"

#include "ui_PreviewDlg.h"

#include "led_meter_configurator/MainDlg.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace LedMeterConfigurator {

TPreviewDialog *PreviewDialog = nullptr;

TPreviewDialog::TPreviewDialog() : TPreviewDialog(MainDialog) {}

TPreviewDialog::TPreviewDialog(TMainDialog *Main, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TPreviewDialog>())
{
    ui->setupUi(this);
    // No title-bar buttons at all; stays on top of other windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    // Only the main dialog ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(124, 463);
    move(492, 149);

    QPalette labelPalette = ui->Label12->palette();
    labelPalette.setColor(QPalette::WindowText, Platform::ColorToQColor(clMaroon));
    ui->Label12->setPalette(labelPalette);
    QPalette panelPalette = ui->PanelPreview->palette();
    panelPalette.setColor(QPalette::Window, Qt::black);
    ui->PanelPreview->setPalette(panelPalette);

    FormCreate(Main);
}

TPreviewDialog::~TPreviewDialog()
{
    // Hand the meter back to its owner rather than letting Qt free it with
    // the panel.
    if (FLedMeter && FLedMeter->parentWidget() == ui->PanelPreview)
        FLedMeter->setParent(nullptr);
    if (PreviewDialog == this)
        PreviewDialog = nullptr;
}

void TPreviewDialog::FormCreate(TMainDialog *Main)
{
    FLedMeter = Main ? Main->LedMeter() : nullptr;
    if (!FLedMeter)
        return;
    // The meter fills the panel's client area, less the border spacing the
    // main dialog gives it.
    auto *layout = new QVBoxLayout(ui->PanelPreview);
    layout->setObjectName(QStringLiteral("PanelPreviewLayout"));
    const int spacing = TMainDialog::MeterBorderSpacing;
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    layout->addWidget(FLedMeter);
    FLedMeter->setVisible(true);
}

void TPreviewDialog::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

} // namespace LedMeterConfigurator
