/*
 * Gives assistive technology a view of the signal strength control through a factory that Qt
 * consults for each TSignalStrength. The control's setters call LevelChanged or BarsChanged, which
 * find the live interface and send accessibility events. m_reportedBars keeps the last reported
 * bars text, so a bound or count change that leaves it unchanged sends no event.
 */
#include "controls/SignalStrengthAccessible.h"

#include "controls/SignalStrength.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

QAccessibleInterface *signalStrengthFactory(const QString &className, QObject *object)
{
    // QAccessibleWidget needs a widget, hence the type check; returning null leaves the object to
    // other factories.
    if (className == QLatin1String("TSignalStrength") && object && object->isWidgetType())
        return new TSignalStrengthAccessible(static_cast<TSignalStrength *>(object));
    return nullptr;
}

// The control's interface while assistive technology is active and the
// control visible; null otherwise, or when another factory made it.
TSignalStrengthAccessible *activeInterface(TSignalStrength *control)
{
    if (!QAccessible::isActive() || !control->isVisible())
        return nullptr;
    // The cast gives null when another factory made the interface, so no event is sent then.
    return dynamic_cast<TSignalStrengthAccessible *>(QAccessible::queryAccessibleInterface(control));
}

} // namespace

TSignalStrengthAccessible::TSignalStrengthAccessible(TSignalStrength *control)
    : QAccessibleWidget(control, QAccessible::ProgressBar), m_reportedBars(BarsText(*control))
{}

void TSignalStrengthAccessible::InstallFactory()
{
    // A function-local static is initialised only once, even with concurrent calls, so the factory
    // is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(signalStrengthFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TSignalStrengthAccessible::LevelChanged(TSignalStrength *control)
{
    TSignalStrengthAccessible *iface = activeInterface(control);
    if (!iface)
        return;
    // The value text, the lit bars, changes with the value.
    iface->m_reportedBars = BarsText(*control);
    QAccessibleValueChangeEvent event(iface, control->Level());
    QAccessible::updateAccessibility(&event);
}

void TSignalStrengthAccessible::BarsChanged(TSignalStrength *control)
{
    TSignalStrengthAccessible *iface = activeInterface(control);
    if (!iface)
        return;
    const QString bars = BarsText(*control);
    // With four bars and level 0.6, raising MinLevel from 0 to 0.1 turns 2.4 into 2.22; both round
    // to 2, so the text stays "2 of 4 bars" and nothing is sent.
    if (bars == iface->m_reportedBars)
        return;
    iface->m_reportedBars = bars;
    QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString TSignalStrengthAccessible::BarsText(const TSignalStrength &control)
{
    const int bars = control.BarCount();
    // LitCount can fall outside 0 ... BarCount: level 2 on a 0 ... 1 scale with four bars gives 8,
    // reported as "4 of 4 bars".
    const int lit = std::clamp(control.LitCount(), 0, bars);
    return QCoreApplication::translate("TSignalStrength", "%1 of %2 bars").arg(lit).arg(bars);
}

TSignalStrength *TSignalStrengthAccessible::control() const
{
    return static_cast<TSignalStrength *>(object());
}

QString TSignalStrengthAccessible::text(QAccessible::Text t) const
{
    // A name or description set on the widget takes precedence over the texts below.
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty())
        return text;
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("TSignalStrength", "Signal strength");
    case QAccessible::Description:
    case QAccessible::Value:
        return BarsText(*control());
    default:
        return text;
    }
}

void *TSignalStrengthAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The static_cast moves the pointer to the value-interface base, which lies at its own address
    // within this object.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant TSignalStrengthAccessible::currentValue() const
{
    return control()->Level();
}

void TSignalStrengthAccessible::setCurrentValue(const QVariant &)
{
    // The control shows a level; it does not take one from the user.
}

QVariant TSignalStrengthAccessible::maximumValue() const
{
    return control()->MaxLevel();
}

QVariant TSignalStrengthAccessible::minimumValue() const
{
    return control()->MinLevel();
}

QVariant TSignalStrengthAccessible::minimumStepSize() const
{
    // The absolute value covers reversed scales: bounds 0 and 1 with four bars give 0.25, and so
    // do bounds 1 and 0.
    return std::abs((control()->MaxLevel() - control()->MinLevel()) / float(control()->BarCount()));
}
