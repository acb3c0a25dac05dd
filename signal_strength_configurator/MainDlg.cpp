/*
 * Implements the main window that owns the TSignalStrength control and edits its properties. Text
 * fields apply on Enter straight to the control's setters, and the three colour panels share one
 * colour dialog. The control's OnChanged calls UpdateControls, which refills every field from the
 * control and moves the preview's track bar; that track bar in turn sets the level, so both
 * windows stay in step through the control. The preview is reached through the global
 * PreviewDialog, checked for null on each use.
 */
#include "signal_strength_configurator/MainDlg.h"

#include "ui_MainDlg.h"

#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/ColorPanel.h"
#include "configurator_kit/EnterEdit.h"
#include "configurator_kit/FitToFont.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/Windows.h"
#include "signal_strength_configurator/PreviewDlg.h"
#include "signal_strength_configurator/Program.h"

#include <QShowEvent>
#include <QSlider>
#include <algorithm>

namespace SignalStrengthConfigurator {

TMainDialog::TMainDialog(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainDialog>()), m_signalStrength(new TSignalStrength),
      m_colorDialog(new TColorDialog(this))
{
    ui->setupUi(this);
    setFixedSize(336, 192);

    formCreate();

    TSignalStrength *control = SignalStrength();
    // Enter converts the text with StrToSingle or StrToInt and passes it to the control's setter;
    // the fields are refilled only through UpdateControls.
    Kit::ApplyOnEnter(ui->EditLevel, Kit::StrToSingle, control, &TSignalStrength::SetLevel);
    Kit::ApplyOnEnter(ui->EditMinLevel, Kit::StrToSingle, control, &TSignalStrength::SetMinLevel);
    Kit::ApplyOnEnter(ui->EditMaxLevel, Kit::StrToSingle, control, &TSignalStrength::SetMaxLevel);
    Kit::ApplyOnEnter(ui->EditBarCount, Kit::StrToInt, control, &TSignalStrength::SetBarCount);
    Kit::ApplyOnEnter(ui->EditGapSize, Kit::StrToInt, control, &TSignalStrength::SetGapSize);
    connect(ui->PanelBrightColor, &TColorPanel::OnClick, this, &TMainDialog::panelBrightColorClick);
    connect(ui->PanelDarkColor, &TColorPanel::OnClick, this, &TMainDialog::panelDarkColorClick);
    connect(ui->PanelBackground, &TColorPanel::OnClick, this, &TMainDialog::panelBackgroundClick);

    Kit::FitToFont(this);
    Kit::MoveOnScreen(this, QPoint(240, 200));
}

TMainDialog::~TMainDialog() = default;

TColorPanel *TMainDialog::PanelBackground() const
{
    return ui->PanelBackground;
}

void TMainDialog::formCreate()
{
    TSignalStrength *control = SignalStrength();
    control->setObjectName(QStringLiteral("SignalStrength"));
    // Set before the OnChanged connection, so this level triggers no UpdateControls; the fields
    // are first filled in formShow.
    control->SetLevel(0.5f);
    connect(control, &TSignalStrength::OnChanged, this, &TMainDialog::UpdateControls);
}

void TMainDialog::formShow()
{
    // Runs on every show by the program, so the fields always reflect the control when the dialog
    // appears.
    UpdateControls(nullptr);
    AddCustomColors(m_colorDialog->CustomColors());
}

void TMainDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The dialog being shown, not the window system restoring it.
    if (!event->spontaneous())
        formShow();
}

void TMainDialog::UpdateControls(QObject *)
{
    const TSignalStrength *control = SignalStrength();
    // With no control there is nothing to read; the fields keep their last text.
    if (!control)
        return;
    ui->EditLevel->setText(Kit::Format(u"%.2f", {control->Level()}));
    ui->EditMinLevel->setText(Kit::Format(u"%.2f", {control->MinLevel()}));
    ui->EditMaxLevel->setText(Kit::Format(u"%.2f", {control->MaxLevel()}));
    ui->EditBarCount->setText(QString::number(control->BarCount()));
    ui->PanelBrightColor->SetColor(control->OnColor());
    ui->PanelDarkColor->SetColor(control->OffColor());
    ui->EditGapSize->setText(QString::number(control->GapSize()));
    if (PreviewDialog) {
        // A changed position fires the track bar's change event, which sets
        // the level of that position.
        QSlider *trackBar = PreviewDialog->TrackBarLevel();
        // The level as hundredths of the range, the inverse of the preview's trackBarLevelChange:
        // Min 0, Max 2 and Level 0.5 give 25.
        const int position =
            TSignalStrengthGeometry::scaledRound(control->Level(), control->MinLevel(), control->MaxLevel(), 100.0f);
        // A level outside its bounds maps outside the slider's range; clamping parks the knob at
        // the nearer end.
        trackBar->setValue(std::clamp(position, trackBar->minimum(), trackBar->maximum()));
    }
}

void TMainDialog::panelBrightColorClick()
{
    // A cancelled dialog changes nothing. The panel itself is not set here: UpdateControls sets it
    // from the control's OnColor.
    if (m_colorDialog->Execute(this) && SignalStrength())
        SignalStrength()->SetOnColor(m_colorDialog->Color());
}

void TMainDialog::panelDarkColorClick()
{
    if (m_colorDialog->Execute(this) && SignalStrength())
        SignalStrength()->SetOffColor(m_colorDialog->Color());
}

void TMainDialog::panelBackgroundClick()
{
    if (!m_colorDialog->Execute(this))
        return;
    // The background is no property of the control but the preview panel's colour, so it is set on
    // that panel and on this dialog's panel directly.
    if (PreviewDialog)
        Kit::SetPanelColor(PreviewDialog->PanelPreview(), m_colorDialog->Color());
    ui->PanelBackground->SetColor(m_colorDialog->Color());
}

} // namespace SignalStrengthConfigurator
