#pragma once
// What assistive technology learns of an LED meter: a progress bar with its
// level when it has one bar; a group of such bars when it has several.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

class TLedMeter;

/// The accessible interface of a TLedMeter.
///
/// A meter of one bar is itself a progress bar whose value is the bar's
/// level, between MinLevel and MaxLevel. A meter of several bars is a group
/// with one progress bar child per bar, bar 0 first, each with the value
/// interface. The name is the widget's accessible name, or "LED meter".
class TLedMeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TLedMeterAccessible(TLedMeter *meter);
    ~TLedMeterAccessible() override;

    /// Makes Qt ask this class for the interface of every TLedMeter. Every
    /// meter's constructor calls it; the factory is installed only once.
    static void InstallFactory();
    /// Reports the change of the level of bar `index` (a value change of
    /// the meter, or of the bar's child) while assistive technology is
    /// active and the meter visible; otherwise costs only these checks.
    static void LevelChanged(TLedMeter *meter, int index);
    /// Reports that the meter's bars (its children, or its role when it
    /// comes to or from one bar) changed, under the same conditions.
    static void BarCountChanged(TLedMeter *meter);

    TLedMeter *meter() const;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    /// The level of the only bar, and the scale; read only.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    /// The level difference of neighbouring segments.
    QVariant minimumStepSize() const override;

private:
    /// The interfaces of the bars asked for so far, by bar; Qt's registry
    /// owns them until this interface deletes them.
    mutable QList<QAccessible::Id> m_bars;
};

/// One bar of a meter with several bars: a progress bar with the bar's level.
class TLedMeterBarAccessible : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    TLedMeterBarAccessible(TLedMeter *meter, int index);

    int Index() const { return m_index; }

    /// False once the meter is gone or has no such bar any more.
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    /// "Bar" and its number from 1 as the name, the level as the value.
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    /// The bar's segments on the screen.
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QPointer<TLedMeter> m_meter;
    int m_index;
};
