#pragma once
// What assistive technology learns of a signal strength control: a progress
// bar with its level, and how many of its bars are lit.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

class TSignalStrength;

/// The accessible interface of a TSignalStrength: a progress bar whose value
/// is Level, from MinLevel to MaxLevel. Its value text and, unless the
/// widget has an accessible description, its description say how many bars
/// are lit: "3 of 5 bars". The name is the widget's accessible name, or
/// "Signal strength".
class TSignalStrengthAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TSignalStrengthAccessible(TSignalStrength *control);

    /// Makes Qt ask this class for the interface of every TSignalStrength.
    /// Every control's constructor calls it; the factory is installed once.
    static void InstallFactory();
    /// Reports a change of the level as a value change, while assistive
    /// technology is active and the control visible; otherwise costs only
    /// these checks.
    static void LevelChanged(TSignalStrength *control);
    /// Reports a change of the bar count or of a bound as a change of the
    /// description, when it changed the lit bars or their number; under the
    /// same conditions.
    static void BarsChanged(TSignalStrength *control);

    /// "n of N bars": n the lit bars (LitCount, limited to 0 ... N), N the bar count.
    static QString BarsText(const TSignalStrength &control);

    TSignalStrength *control() const;

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    /// One bar's share of the scale.
    QVariant minimumStepSize() const override;

private:
    /// The bars text as last reported (or as it was when the interface was made).
    QString m_reportedBars;
};
