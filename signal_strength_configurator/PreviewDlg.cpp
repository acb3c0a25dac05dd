#include "signal_strength_configurator/PreviewDlg.h"

#include "ui_PreviewDlg.h"

#include "configurator_kit/ColorPanel.h"
#include "configurator_kit/Convert.h"
#include "configurator_kit/Windows.h"
#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/Program.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace SignalStrengthConfigurator {

TPreviewDialog::TPreviewDialog(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TPreviewDialog>())
{
    ui->setupUi(this);
    // The program ends when the main dialog closes, whatever this window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_trackBarRight = width() - (ui->TrackBarLevel->x() + ui->TrackBarLevel->width());
    m_trackBarBottom = height() - ui->TrackBarLevel->y();

    Kit::SetPanelColor(ui->PanelPreview, DisplayControls::clBlack);
    QPalette palette = ui->LabelSize->palette();
    palette.setColor(QPalette::WindowText, DisplayControls::ColorToQColor(DisplayControls::clMaroon));
    ui->LabelSize->setPalette(palette);
    m_labelSize = ui->LabelSize->size();
    ui->LabelSize->setFixedSize(m_labelSize);
    // The window is never so small that the control vanishes or the track
    // bar shrinks to its knob.
    const int panel =
        2 * (ui->PanelPreview->frameWidth() + PanelInnerBorder + TMainDialog::SignalStrengthBorderSpacing) +
        MinimumControlSize;
    setMinimumSize(2 * PanelBorderSpacing + panel, 2 * PanelBorderSpacing + panel);

    connect(ui->TrackBarLevel, &QSlider::valueChanged, this, &TPreviewDialog::trackBarLevelChange);

    // Centred on the main dialog.
    if (MainDialog)
        Kit::MoveOnScreen(this, Kit::CentredOn(this, Kit::ExpectedFrame(MainDialog, MainDialog->pos())));

    formCreate();
}

TPreviewDialog::~TPreviewDialog() = default;

QFrame *TPreviewDialog::PanelPreview() const
{
    return ui->PanelPreview;
}

QSlider *TPreviewDialog::TrackBarLevel() const
{
    return ui->TrackBarLevel;
}

void TPreviewDialog::formCreate()
{
    m_signalStrength.Show(MainDialog ? MainDialog->SignalStrength() : nullptr, ui->PanelPreview);
    if (MainDialog)
        MainDialog->PanelBackground()->SetColor(Kit::PanelColor(ui->PanelPreview));
    arrangeControls();
    formResize();
}

// The panel fills the window inside PanelBorderSpacing and is at least its
// minimum size; the control fills the panel inside its bevel, PanelInnerBorder
// and its own border spacing; the track bar keeps its distances from the
// left, right and bottom edges.
void TPreviewDialog::arrangeControls()
{
    const int spacing = PanelBorderSpacing;
    const QSize panelSize =
        QSize(width() - 2 * spacing, height() - 2 * spacing).expandedTo(ui->PanelPreview->minimumSize());
    ui->PanelPreview->setGeometry(QRect(QPoint(spacing, spacing), panelSize));

    if (TSignalStrength *control = SignalStrength(); control && control->parentWidget() == ui->PanelPreview) {
        const int margin = ui->PanelPreview->frameWidth() + PanelInnerBorder + TMainDialog::SignalStrengthBorderSpacing;
        const QSize size =
            QSize(panelSize.width() - 2 * margin, panelSize.height() - 2 * margin).expandedTo(QSize(0, 0));
        control->setGeometry(QRect(QPoint(margin, margin), size));
    }

    const int x = ui->TrackBarLevel->x();
    ui->TrackBarLevel->setGeometry(x, height() - m_trackBarBottom, std::max(0, width() - x - m_trackBarRight),
                                   ui->TrackBarLevel->height());
}

void TPreviewDialog::formResize()
{
    if (const TSignalStrength *control = SignalStrength()) {
        ui->LabelSize->setText(QStringLiteral("%1x%2").arg(control->width()).arg(control->height()));
        ui->LabelSize->setFixedSize(m_labelSize.expandedTo(ui->LabelSize->sizeHint()));
    }
}

void TPreviewDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeControls();
    formResize();
}

void TPreviewDialog::closeEvent(QCloseEvent *event)
{
    // The window has no close button; the user cannot close it through the
    // window system either. The program may.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TPreviewDialog::trackBarLevelChange(int position)
{
    TSignalStrength *control = SignalStrength();
    if (!control)
        return;
    // The difference of the bounds in single precision, the rest in double.
    // Where the single-precision difference overflows, the double one keeps
    // the ends of the track bar at the bounds instead of giving infinities
    // and NaNs.
    const float range = control->MaxLevel() - control->MinLevel();
    const double rangeD =
        std::isfinite(range) ? double(range) : double(control->MaxLevel()) - double(control->MinLevel());
    control->SetLevel(Kit::ToSingle(double(control->MinLevel()) + rangeD * (position / 100.0)));
}

} // namespace SignalStrengthConfigurator
