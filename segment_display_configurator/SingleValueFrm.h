#pragma once
// A small editor for one non-negative number: caption, text field, and the
// buttons "+", "-" and "*" (back to the default).

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace SegmentDisplayConfigurator {

namespace Ui {
class TSingleValueFrame;
}

class TSingleValueFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Value READ Value WRITE SetValue NOTIFY OnValueChange)
    Q_PROPERTY(float Step READ Step)
    Q_PROPERTY(float DefaultValue READ DefaultValue)
    Q_PROPERTY(QString ValueFormat READ ValueFormat)

public:
    using TNotifyEvent = std::function<void(TSingleValueFrame *sender)>;

    explicit TSingleValueFrame(QWidget *parent = nullptr);
    ~TSingleValueFrame() override;

    /// Shows `initialValue` without telling anybody, then keeps the step, the
    /// default and the handler that hears of every later change.
    void Setup(float initialValue, float step, float defaultValue, TNotifyEvent onValueChange);

    /// The one way the value changes: a value equal to the current one does
    /// nothing; otherwise the value (at least 0) is shown and OnValueChange fires.
    void SetValue(float x);

    float Value() const { return m_value; }
    float Step() const { return m_step; }
    float DefaultValue() const { return m_defaultValue; }
    QString ValueFormat() const { return m_valueFormat; }

    /// The caption left of the text field.
    void SetCaption(const QString &caption);
    QString Caption() const;

signals:
    /// After every change made by SetValue once the frame is set up.
    void OnValueChange(TSingleValueFrame *sender);

private:
    void buttonUpClick();
    void buttonDownClick();
    void buttonDefaultClick();

    std::unique_ptr<Ui::TSingleValueFrame> ui;
    float m_value = 0.0f;
    float m_step = 0.0f;
    float m_defaultValue = 0.0f;
    QString m_valueFormat;
    QMetaObject::Connection m_handlerConnection;
};

} // namespace SegmentDisplayConfigurator
