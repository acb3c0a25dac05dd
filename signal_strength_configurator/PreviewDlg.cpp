#include "signal_strength_configurator/PreviewDlg.h"

#include "configurator_kit/Convert.h"
#include "configurator_kit/Format.h"
#include "signal_strength_configurator/MainDlg.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace SignalStrengthConfigurator {

TPreviewDialog *PreviewDialog = nullptr;

TPreviewDialog::TPreviewDialog(QWidget *parent) : QWidget(parent)
{
    PreviewDialog = this;
    setupUi(this);
    // Title bar without buttons, always on top.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    // The program ends when the main dialog closes, whatever this window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    FTrackBarRight = width() - (TrackBarLevel->x() + TrackBarLevel->width());
    FTrackBarBottom = height() - TrackBarLevel->y();

    TMainDialog::SetPanelColor(PanelPreview, clBlack);
    QPalette palette = LabelSize->palette();
    palette.setColor(QPalette::WindowText, Platform::ColorToQColor(clMaroon));
    LabelSize->setPalette(palette);
    LabelSize->setFixedSize(LabelSize->size());

    connect(TrackBarLevel, &QSlider::valueChanged, this,
            [this](int position) { TrackBarLevelChange(position); });

    // Centred on the main form.
    if (MainDialog)
        move(MainDialog->geometry().center() - QPoint(width() / 2, height() / 2));

    FormCreate();
    show();
}

TPreviewDialog::~TPreviewDialog()
{
    if (PreviewDialog == this)
        PreviewDialog = nullptr;
    // Hand the control back before Qt deletes this window's children: the
    // main dialog owns it.
    if (FSignalStrength && FSignalStrength->parentWidget() == PanelPreview)
        FSignalStrength->setParent(nullptr);
}

void TPreviewDialog::FormCreate()
{
    FSignalStrength = MainDialog ? MainDialog->SignalStrength() : nullptr;
    if (FSignalStrength) {
        FSignalStrength->setParent(PanelPreview);
        FSignalStrength->setVisible(true);
    }
    if (MainDialog)
        TMainDialog::SetPanelColor(MainDialog->PanelBackground, TMainDialog::PanelColor(PanelPreview));
    ArrangeControls();
    FormResize();
}

void TPreviewDialog::ArrangeControls()
{
    // PanelPreview fills the window with a border spacing on every side, and
    // is at least its minimum size.
    const int spacing = PanelBorderSpacing;
    const QSize panelSize =
        QSize(width() - 2 * spacing, height() - 2 * spacing).expandedTo(PanelPreview->minimumSize());
    PanelPreview->setGeometry(QRect(QPoint(spacing, spacing), panelSize));

    // The control fills the panel inside its bevel and inner border, keeping
    // its own border spacing.
    if (FSignalStrength && FSignalStrength->parentWidget() == PanelPreview) {
        const int margin = PanelPreview->frameWidth() + PanelInnerBorder + TMainDialog::SignalStrengthBorderSpacing;
        const QSize size =
            QSize(panelSize.width() - 2 * margin, panelSize.height() - 2 * margin).expandedTo(QSize(0, 0));
        FSignalStrength->setGeometry(QRect(QPoint(margin, margin), size));
    }

    // The track bar is anchored left, right and bottom.
    const int x = TrackBarLevel->x();
    TrackBarLevel->setGeometry(x, height() - FTrackBarBottom, std::max(0, width() - x - FTrackBarRight),
                               TrackBarLevel->height());
}

void TPreviewDialog::FormResize()
{
    if (FSignalStrength)
        LabelSize->setText(Kit::Format(u"%dx%d", {FSignalStrength->width(), FSignalStrength->height()}));
}

void TPreviewDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeControls();
    FormResize();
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

void TPreviewDialog::TrackBarLevelChange(int position)
{
    TSignalStrength *control = FSignalStrength;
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
