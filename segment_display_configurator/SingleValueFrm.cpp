#include "segment_display_configurator/SingleValueFrm.h"

#include "ui_SingleValueFrm.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/Convert.h"
#include "configurator_kit/Format.h"
#include "configurator_kit/EnterEdit.h"


namespace SegmentDisplayConfigurator {

TSingleValueFrame::TSingleValueFrame(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TSingleValueFrame>())
{
    ui->setupUi(this);
    FValueFormat = QStringLiteral("%.4f");
    connect(ui->ButtonUp, &QPushButton::clicked, this, [this] { ButtonUpClick(); });
    connect(ui->ButtonDown, &QPushButton::clicked, this, [this] { ButtonDownClick(); });
    connect(ui->ButtonDefault, &QPushButton::clicked, this,
            [this] { ButtonDefaultClick(); });
    Kit::ApplyOnEnter(ui->EditValue, Kit::StrToSingle, this, &TSingleValueFrame::SetValue);
}

TSingleValueFrame::~TSingleValueFrame() = default;

void TSingleValueFrame::Setup(float initialValue, float step, float defaultValue, TNotifyEvent onValueChange)
{
    disconnect(FHandlerConnection);
    FValue = -1000000.0f; // so that the initial value always shows
    SetValue(initialValue);
    FStep = step;
    FDefaultValue = defaultValue;
    if (onValueChange)
        FHandlerConnection = connect(this, &TSingleValueFrame::OnValueChange, this,
                                     std::move(onValueChange));
}

void TSingleValueFrame::SetValue(float X)
{
    // Compared before clamping: a negative value on a frame at 0 still
    // rewrites the text and notifies.
    if (X == FValue)
        return;
    FValue = X;
    if (FValue < 0.0f)
        FValue = 0.0f;
    ui->EditValue->setText(Kit::Format(FValueFormat, {double(FValue)}));
    emit OnValueChange(this);
}

void TSingleValueFrame::SetCaption(const QString &caption)
{
    ui->Label2->setText(caption);
}

QString TSingleValueFrame::Caption() const
{
    return ui->Label2->text();
}

void TSingleValueFrame::ButtonUpClick()
{
    SetValue(FValue + FStep);
}

void TSingleValueFrame::ButtonDownClick()
{
    SetValue(FValue - FStep);
}

void TSingleValueFrame::ButtonDefaultClick()
{
    SetValue(FDefaultValue);
}

} // namespace SegmentDisplayConfigurator
