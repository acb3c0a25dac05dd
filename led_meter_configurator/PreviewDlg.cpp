/*
 * Builds the preview window, which shows the main dialog's meter on a black panel without owning
 * it. formCreate lays the meter into the panel before the window is fitted to the font and placed.
 * closeEvent refuses close requests from the window system, so the window lasts until it is
 * deleted.
 */
#include "led_meter_configurator/PreviewDlg.h"

#include "ui_PreviewDlg.h"

#include "configurator_kit/ColorPanel.h"
#include "configurator_kit/FitToFont.h"
#include "configurator_kit/Windows.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/Program.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace LedMeterConfigurator {

// Customizing the hints and keeping only the title hint gives a title bar with no close button.
TPreviewDialog::TPreviewDialog(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TPreviewDialog>())
{
    ui->setupUi(this);
    // Only the main dialog ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(124, 463);

    QPalette labelPalette = ui->Label12->palette();
    labelPalette.setColor(QPalette::WindowText, DisplayControls::ColorToQColor(DisplayControls::clMaroon));
    ui->Label12->setPalette(labelPalette);
    Kit::SetPanelColor(ui->PanelPreview, DisplayControls::clBlack);

    formCreate();
    Kit::FitToFont(this);
    Kit::MoveOnScreen(this, QPoint(492, 149));
}

TPreviewDialog::~TPreviewDialog() = default;

void TPreviewDialog::formCreate()
{
    // The meter fills the panel's client area, less the border spacing the
    // main dialog gives it.
    auto *layout = new QVBoxLayout(ui->PanelPreview);
    layout->setObjectName(QStringLiteral("PanelPreviewLayout"));
    const int spacing = TMainDialog::MeterBorderSpacing;
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    m_ledMeter.Show(MainDialog ? MainDialog->LedMeter() : nullptr, ui->PanelPreview);
}

void TPreviewDialog::closeEvent(QCloseEvent *event)
{
    // Spontaneous closes come from the window system; a close() from code passes through.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

} // namespace LedMeterConfigurator
