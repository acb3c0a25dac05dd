#pragma once
// A small editor for one non-negative number: caption, text field, and the
// buttons "+", "-" and "*" (back to the default).

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TSingleValueFrame;
}

namespace SegmentDisplayConfigurator {

class TSingleValueFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Value READ Value WRITE SetValue NOTIFY OnValueChange)
    Q_PROPERTY(float Step READ Step)
    Q_PROPERTY(float DefaultValue READ DefaultValue)
    Q_PROPERTY(QString ValueFormat READ ValueFormat)

public:
    using TNotifyEvent = std::function<void(TSingleValueFrame *Sender)>;

    explicit TSingleValueFrame(QWidget *parent = nullptr);
    ~TSingleValueFrame() override;

    /// Shows `initialValue` without telling anybody, then keeps the step, the
    /// default and the handler that hears of every later change.
    void Setup(float initialValue, float step, float defaultValue, TNotifyEvent onValueChange);

    /// The one way the value changes: a value equal to the current one does
    /// nothing; otherwise the value (at least 0) is shown and OnValueChange fires.
    void SetValue(float X);

    float Value() const { return FValue; }
    float Step() const { return FStep; }
    float DefaultValue() const { return FDefaultValue; }
    QString ValueFormat() const { return FValueFormat; }

    /// The caption left of the text field.
    void SetCaption(const QString &caption);
    QString Caption() const;

signals:
    /// After every change made by SetValue once the frame is set up.
    void OnValueChange(TSingleValueFrame *Sender);

private:
    void ButtonUpClick();
    void ButtonDownClick();
    void ButtonDefaultClick();

    std::unique_ptr<Ui::TSingleValueFrame> ui;
    float FValue = 0.0f;
    float FStep = 0.0f;
    float FDefaultValue = 0.0f;
    QString FValueFormat;
    QMetaObject::Connection FHandlerConnection;
};

} // namespace SegmentDisplayConfigurator
