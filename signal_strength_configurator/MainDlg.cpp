#include "signal_strength_configurator/MainDlg.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/Convert.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/EnterEdit.h"
#include "signal_strength_configurator/PreviewDlg.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

namespace SignalStrengthConfigurator {

TMainDialog *MainDialog = nullptr;

namespace {

// Where the dialog opens (its design position).
constexpr QPoint DesignPosition(240, 200);

} // namespace

TMainDialog::TMainDialog(QWidget *parent) : QWidget(parent)
{
    MainDialog = this;
    setupUi(this);
    // System menu, minimise and close; no maximise; fixed client size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(336, 192);
    move(DesignPosition);

    FColorDialog = new TColorDialog(this);
    FColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    FColorDialog->SetColor(clBlack);
    FColorDialog->SetCustomColors(TColorDialog::StandardCustomColors());

    connect(EditBarCount, &QLineEdit::textChanged, this, [this] { EditBarCountChange(); });
    for (QWidget *panel : {static_cast<QWidget *>(PanelBrightColor), static_cast<QWidget *>(PanelDarkColor),
                           static_cast<QWidget *>(PanelBackground)})
        panel->installEventFilter(this);

    FormCreate();

    TSignalStrength *control = FSignalStrength;
    Kit::ApplyOnEnter(EditLevel, Kit::StrToSingle, control, &TSignalStrength::SetLevel);
    Kit::ApplyOnEnter(EditMinLevel, Kit::StrToSingle, control, &TSignalStrength::SetMinLevel);
    Kit::ApplyOnEnter(EditMaxLevel, Kit::StrToSingle, control, &TSignalStrength::SetMaxLevel);
    Kit::ApplyOnEnter(EditBarCount, Kit::StrToInt, control, &TSignalStrength::SetBarCount);
    Kit::ApplyOnEnter(EditGapSize, Kit::StrToInt, control, &TSignalStrength::SetGapSize);
}

TMainDialog::~TMainDialog()
{
    if (MainDialog == this)
        MainDialog = nullptr;
    // The control may be shown in the preview; deleting it takes it out of
    // there. If Qt has deleted it already, the pointer is null.
    delete FSignalStrength.data();
}

void TMainDialog::FormCreate()
{
    FSignalStrength = new TSignalStrength(nullptr);
    FSignalStrength->setObjectName(QStringLiteral("SignalStrength"));
    FSignalStrength->SetLevel(0.5f);
    // Its border spacing, SignalStrengthBorderSpacing, is kept by the preview.
    connect(FSignalStrength, &TSignalStrength::OnChanged, this,
            [this](TSignalStrength *Sender) { UpdateControls(Sender); });
}

void TMainDialog::FormShow()
{
    UpdateControls(nullptr);
    AddCustomColors(FColorDialog->CustomColors());
}

void TMainDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The dialog being shown, not the window system restoring it.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TMainDialog::UpdateControls(QObject *Sender)
{
    Q_UNUSED(Sender);
    TSignalStrength *control = FSignalStrength;
    if (!control)
        return;
    EditLevel->setText(Kit::Format(u"%.2f", {control->Level()}));
    EditMinLevel->setText(Kit::Format(u"%.2f", {control->MinLevel()}));
    EditMaxLevel->setText(Kit::Format(u"%.2f", {control->MaxLevel()}));
    EditBarCount->setText(Kit::Format(u"%d", {control->BarCount()}));
    SetPanelColor(PanelBrightColor, control->OnColor());
    SetPanelColor(PanelDarkColor, control->OffColor());
    EditGapSize->setText(Kit::Format(u"%d", {control->GapSize()}));
    if (PreviewDialog) {
        // A changed position fires the track bar's change event, which sets
        // the level of that position.
        const int position =
            TSignalStrength::ScaledRound(control->Level(), control->MinLevel(), control->MaxLevel(), 100.0f);
        PreviewDialog->TrackBarLevel->setValue(
            std::clamp(position, PreviewDialog->TrackBarLevel->minimum(), PreviewDialog->TrackBarLevel->maximum()));
    }
}

TGraphicsColor TMainDialog::PanelColor(const QWidget *panel)
{
    return Platform::QColorToColor(panel->palette().color(QPalette::Window));
}

void TMainDialog::SetPanelColor(QWidget *panel, TGraphicsColor color)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Platform::ColorToQColor(color));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

bool TMainDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a colour panel: the left button released over it.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *panel = qobject_cast<QWidget *>(watched);
        if (panel && mouse->button() == Qt::LeftButton && panel->rect().contains(mouse->position().toPoint())) {
            if (watched == PanelBrightColor)
                PanelBrightColorClick();
            else if (watched == PanelDarkColor)
                PanelDarkColorClick();
            else if (watched == PanelBackground)
                PanelBackgroundClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainDialog::EditBarCountChange()
{
    // Nothing: the bar count applies on Enter.
}

void TMainDialog::PanelBrightColorClick()
{
    if (FColorDialog->Execute(this) && FSignalStrength)
        FSignalStrength->SetOnColor(FColorDialog->Color());
}

void TMainDialog::PanelDarkColorClick()
{
    if (FColorDialog->Execute(this) && FSignalStrength)
        FSignalStrength->SetOffColor(FColorDialog->Color());
}

void TMainDialog::PanelBackgroundClick()
{
    if (!FColorDialog->Execute(this))
        return;
    if (PreviewDialog)
        SetPanelColor(PreviewDialog->PanelPreview, FColorDialog->Color());
    SetPanelColor(PanelBackground, FColorDialog->Color());
}

} // namespace SignalStrengthConfigurator
