#include "signal_strength_configurator/MainDlg.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/Convert.h"
#include "platform/Exceptions.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/KeyDown.h"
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

    Kit::OnKeyDown(EditLevel, [this](QObject *Sender, int &Key) { EditLevelKeyDown(Sender, Key); });
    Kit::OnKeyDown(EditMinLevel, [this](QObject *Sender, int &Key) { EditMinLevelKeyDown(Sender, Key); });
    Kit::OnKeyDown(EditMaxLevel, [this](QObject *Sender, int &Key) { EditMaxLevelKeyDown(Sender, Key); });
    Kit::OnKeyDown(EditBarCount, [this](QObject *Sender, int &Key) { EditBarCountKeyDown(Sender, Key); });
    Kit::OnKeyDown(EditGapSize, [this](QObject *Sender, int &Key) { EditGapSizeKeyDown(Sender, Key); });
    connect(EditBarCount, &QLineEdit::textChanged, this, Kit::Guarded([this] { EditBarCountChange(); }));
    for (QWidget *panel : {static_cast<QWidget *>(PanelBrightColor), static_cast<QWidget *>(PanelDarkColor),
                           static_cast<QWidget *>(PanelBackground)})
        panel->installEventFilter(this);

    FormCreate();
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
            Kit::Guarded([this](TSignalStrength *Sender) { UpdateControls(Sender); }));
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
        try {
            FormShow();
        } catch (...) {
            TApplication::HandleException();
        }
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
            try {
                if (watched == PanelBrightColor)
                    PanelBrightColorClick();
                else if (watched == PanelDarkColor)
                    PanelDarkColorClick();
                else if (watched == PanelBackground)
                    PanelBackgroundClick();
            } catch (...) {
                TApplication::HandleException();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainDialog::EditLevelKeyDown(QObject *Sender, int &Key)
{
    Q_UNUSED(Sender);
    if (Key != Kit::VK_RETURN)
        return;
    const float value = Kit::StrToSingle(EditLevel->text());
    if (FSignalStrength)
        FSignalStrength->SetLevel(value);
    Key = 0;
}

void TMainDialog::EditMinLevelKeyDown(QObject *Sender, int &Key)
{
    Q_UNUSED(Sender);
    if (Key != Kit::VK_RETURN)
        return;
    const float value = Kit::StrToSingle(EditMinLevel->text());
    if (FSignalStrength)
        FSignalStrength->SetMinLevel(value);
    Key = 0;
}

void TMainDialog::EditMaxLevelKeyDown(QObject *Sender, int &Key)
{
    Q_UNUSED(Sender);
    if (Key != Kit::VK_RETURN)
        return;
    const float value = Kit::StrToSingle(EditMaxLevel->text());
    if (FSignalStrength)
        FSignalStrength->SetMaxLevel(value);
    Key = 0;
}

void TMainDialog::EditBarCountChange()
{
    // Nothing: the bar count applies on Enter.
}

void TMainDialog::EditBarCountKeyDown(QObject *Sender, int &Key)
{
    Q_UNUSED(Sender);
    if (Key != Kit::VK_RETURN)
        return;
    const int value = Kit::StrToInt(EditBarCount->text());
    if (FSignalStrength)
        FSignalStrength->SetBarCount(value);
    Key = 0;
}

void TMainDialog::EditGapSizeKeyDown(QObject *Sender, int &Key)
{
    Q_UNUSED(Sender);
    if (Key != Kit::VK_RETURN)
        return;
    const int value = Kit::StrToInt(EditGapSize->text());
    if (FSignalStrength)
        FSignalStrength->SetGapSize(value);
    Key = 0;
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
