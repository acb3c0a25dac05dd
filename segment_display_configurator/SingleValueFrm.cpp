/*
 * Implements a one-number editor in which every change goes through SetValue: the three buttons
 * step the value up, down or back to its default, and Enter in the text field converts the text
 * and hands it on. SetValue clamps below at 0, rewrites the text with m_valueFormat and emits
 * OnValueChange. Setup comes before use: it drops the earlier handler, shows the initial value,
 * and only then stores the step, the default and the new handler.
 */
#include "segment_display_configurator/SingleValueFrm.h"

#include "ui_SingleValueFrm.h"

#include "configurator_kit/EnterEdit.h"
#include "configurator_kit/Format.h"

namespace SegmentDisplayConfigurator {

TSingleValueFrame::TSingleValueFrame(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TSingleValueFrame>())
{
    ui->setupUi(this);
    m_valueFormat = QStringLiteral("%.4f");
    connect(ui->ButtonUp, &QPushButton::clicked, this, &TSingleValueFrame::buttonUpClick);
    connect(ui->ButtonDown, &QPushButton::clicked, this, &TSingleValueFrame::buttonDownClick);
    connect(ui->ButtonDefault, &QPushButton::clicked, this, &TSingleValueFrame::buttonDefaultClick);
    // Typed text goes through the same SetValue as the buttons, so it is clamped and notified
    // alike.
    Kit::ApplyOnEnter(ui->EditValue, Kit::StrToSingle, this, &TSingleValueFrame::SetValue);
}

TSingleValueFrame::~TSingleValueFrame() = default;

void TSingleValueFrame::Setup(float initialValue, float step, float defaultValue, TNotifyEvent onValueChange)
{
    disconnect(m_handlerConnection);
    // Clamped values are never negative, so this one matches none and SetValue cannot return
    // early: Setup(0, ...) on a frame already at 0 still writes the text.
    m_value = -1000000.0f; // so that the initial value always shows
    SetValue(initialValue);
    m_step = step;
    m_defaultValue = defaultValue;
    // Connected after the initial SetValue, so neither the old handler nor this one hears of the
    // initial value, only of later changes.
    if (onValueChange)
        m_handlerConnection = connect(this, &TSingleValueFrame::OnValueChange, this, std::move(onValueChange));
}

void TSingleValueFrame::SetValue(float x)
{
    // Compared before clamping: a negative value on a frame at 0 still
    // rewrites the text and notifies.
    if (x == m_value)
        return;
    m_value = x;
    if (m_value < 0.0f)
        m_value = 0.0f;
    // With the default "%.4f" format, 2.5 shows as "2.5000".
    ui->EditValue->setText(Kit::Format(m_valueFormat, {double(m_value)}));
    emit OnValueChange(this);
}

void TSingleValueFrame::SetCaption(const QString &caption)
{
    ui->Label2->setText(caption);
    // The buttons say what they do to which value.
    QString name = caption;
    // A caption "Size:" gives button names such as "Increase Size", not "Increase Size:".
    if (name.endsWith(u':'))
        name.chop(1);
    ui->ButtonUp->setAccessibleName(tr("Increase %1").arg(name));
    ui->ButtonDown->setAccessibleName(tr("Decrease %1").arg(name));
    ui->ButtonDefault->setAccessibleName(tr("Reset %1 to its default").arg(name));
    for (QPushButton *button : {ui->ButtonUp, ui->ButtonDown, ui->ButtonDefault})
        button->setToolTip(button->accessibleName());
}

QString TSingleValueFrame::Caption() const
{
    return ui->Label2->text();
}

void TSingleValueFrame::buttonUpClick()
{
    SetValue(m_value + m_step);
}

void TSingleValueFrame::buttonDownClick()
{
    // Below zero the value stops at 0: 0.5 with a step of 1 gives 0.
    SetValue(m_value - m_step);
}

void TSingleValueFrame::buttonDefaultClick()
{
    SetValue(m_defaultValue);
}

} // namespace SegmentDisplayConfigurator
