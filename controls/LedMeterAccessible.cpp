/*
 * Supplies what Qt's accessibility framework reports for an LED meter. A factory hands out a
 * TLedMeterAccessible for each TLedMeter widget. That interface presents a one-bar meter as a
 * progress bar with a value interface, and a meter of several bars as a grouping. The group's
 * children are TLedMeterBarAccessible objects, created on demand and registered with Qt, with
 * their ids cached by bar index. Each child holds a QPointer to the meter, so it turns invalid
 * once the meter is destroyed or loses its bar. The static LevelChanged and BarCountChanged push
 * value-change and reorder events for the meter to call.
 */
#include "controls/LedMeterAccessible.h"

#include "controls/LedMeter.h"
#include "controls/LedMeterGeometry.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {

QAccessibleInterface *ledMeterFactory(const QString &className, QObject *object)
{
    // Only widget objects named TLedMeter get an interface; anything else gets null, so Qt goes on
    // to its other factories, and the widget check guards the static_cast.
    if (className == QLatin1String("TLedMeter") && object && object->isWidgetType())
        return new TLedMeterAccessible(static_cast<TLedMeter *>(object));
    return nullptr;
}

QString levelText(float level)
{
    // Uses the default locale, so 0.5 reads "0,5" where the decimal separator is a comma.
    return QLocale().toString(double(level));
}

float levelStep(const TLedMeter &meter)
{
    // Computes a fresh geometry from the meter's current size and settings, because the meter's
    // own cached layout is protected.
    return TLedMeterGeometry(meter.size(), meter).LevelStep();
}

} // namespace

TLedMeterAccessible::TLedMeterAccessible(TLedMeter *meter) : QAccessibleWidget(meter, QAccessible::ProgressBar)
{}

TLedMeterAccessible::~TLedMeterAccessible()
{
    // Id 0 marks slots that resize filled but no interface ever took; only real ids are deleted
    // from Qt's registry.
    for (QAccessible::Id id : std::as_const(m_bars))
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

void TLedMeterAccessible::InstallFactory()
{
    // A function-local static runs its initializer once, so the factory is installed a single time
    // however many meters are built.
    static const bool installed = [] {
        QAccessible::installFactory(ledMeterFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TLedMeterAccessible::LevelChanged(TLedMeter *meter, int index)
{
    if (!QAccessible::isActive() || !meter->isVisible())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(meter);
    // With one bar the meter's own interface carries the value; with several, the event goes to
    // the bar's child, and an index out of range yields null and no event.
    if (iface && meter->BarCount() > 1)
        iface = iface->child(index);
    if (!iface)
        return;
    QAccessibleValueChangeEvent event(iface, meter->Levels(index));
    QAccessible::updateAccessibility(&event);
}

void TLedMeterAccessible::BarCountChanged(TLedMeter *meter)
{
    if (!QAccessible::isActive() || !meter->isVisible())
        return;
    // ObjectReorder makes clients query the children and the role again, both of which depend on
    // BarCount.
    QAccessibleEvent event(meter, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

TLedMeter *TLedMeterAccessible::meter() const
{
    return static_cast<TLedMeter *>(object());
}

QAccessible::Role TLedMeterAccessible::role() const
{
    return meter()->BarCount() > 1 ? QAccessible::Grouping : QAccessible::ProgressBar;
}

QString TLedMeterAccessible::text(QAccessible::Text t) const
{
    // An accessible name or other text set on the widget wins; the defaults below apply only when
    // it is empty.
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty())
        return text;
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("TLedMeter", "LED meter");
    case QAccessible::Value:
        // Several bars have no single value; their children report it.
        return meter()->BarCount() == 1 ? levelText(meter()->Level()) : QString();
    default:
        return text;
    }
}

int TLedMeterAccessible::childCount() const
{
    const int bars = meter()->BarCount();
    return bars > 1 ? bars : 0;
}

QAccessibleInterface *TLedMeterAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // New slots are 0, meaning no interface yet; asking for child 3 first gives the list 0, 0, 0,
    // id.
    if (m_bars.size() <= index)
        m_bars.resize(index + 1, 0);
    QAccessible::Id &id = m_bars[index];
    // A cached id whose interface Qt has since deleted reads null, and a new interface is
    // registered into the same slot.
    if (QAccessibleInterface *bar = id != 0 ? QAccessible::accessibleInterface(id) : nullptr)
        return bar;
    auto *bar = new TLedMeterBarAccessible(meter(), index);
    id = QAccessible::registerAccessibleInterface(bar);
    return bar;
}

int TLedMeterAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *bar = dynamic_cast<const TLedMeterBarAccessible *>(child);
    // A child counts only when it is still valid and is the very interface cached for its index;
    // an older interface of the same bar gets -1.
    if (!bar || !bar->isValid() || bar->Index() >= childCount())
        return -1;
    const qsizetype i = bar->Index();
    return i < m_bars.size() && m_bars[i] == QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)) ? int(i)
                                                                                                              : -1;
}

void *TLedMeterAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Several bars report their levels through their children.
    if (t == QAccessible::ValueInterface)
        return meter()->BarCount() == 1 ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    return QAccessibleWidget::interface_cast(t);
}

QVariant TLedMeterAccessible::currentValue() const
{
    return meter()->Level();
}

void TLedMeterAccessible::setCurrentValue(const QVariant &)
{
    // A meter shows levels; it does not take them from the user.
}

QVariant TLedMeterAccessible::maximumValue() const
{
    return meter()->MaxLevel();
}

QVariant TLedMeterAccessible::minimumValue() const
{
    return meter()->MinLevel();
}

QVariant TLedMeterAccessible::minimumStepSize() const
{
    return levelStep(*meter());
}

TLedMeterBarAccessible::TLedMeterBarAccessible(TLedMeter *meter, int index) : m_meter(meter), m_index(index)
{}

bool TLedMeterBarAccessible::isValid() const
{
    // The QPointer reads null once the meter is destroyed, and a lowered BarCount drops bars whose
    // index no longer fits.
    return m_meter && m_index < m_meter->BarCount();
}

QWindow *TLedMeterBarAccessible::window() const
{
    // The bar has no QObject of its own, so its window is the meter's.
    const QAccessibleInterface *meter = parent();
    return meter ? meter->window() : nullptr;
}

QAccessibleInterface *TLedMeterBarAccessible::parent() const
{
    return m_meter ? QAccessible::queryAccessibleInterface(m_meter) : nullptr;
}

QString TLedMeterBarAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("TLedMeter", "Bar %1").arg(m_index + 1);
    case QAccessible::Value:
        return levelText(m_meter->Levels(m_index));
    default:
        return QString();
    }
}

QRect TLedMeterBarAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const TLedMeterGeometry g(m_meter->size(), *m_meter);
    const TLedMeterGeometry::TSegmentRect first = g.SegmentRect(m_index, 0);
    // The bar runs from its first segment to its last; the min and max of their edges cover either
    // orientation.
    const TLedMeterGeometry::TSegmentRect last = g.SegmentRect(m_index, g.SegmentCount() - 1);
    // Coordinates are 64-bit; what lies outside the meter is not on screen.
    const QRect client = m_meter->rect();
    // Clamping to the client area, with right + 1 as the exclusive bound, turns a segment edge at
    // x 150 in a 100-pixel-wide meter into 100.
    const auto clamp = [](qint64 v, int low, int high) { return int(std::clamp<qint64>(v, low, high)); };
    const int left = clamp(std::min(first.Left, last.Left), client.left(), client.right() + 1);
    const int top = clamp(std::min(first.Top, last.Top), client.top(), client.bottom() + 1);
    const int right = clamp(std::max(first.Right, last.Right), client.left(), client.right() + 1);
    const int bottom = clamp(std::max(first.Bottom, last.Bottom), client.top(), client.bottom() + 1);
    // Accessible rectangles are in screen coordinates, hence mapToGlobal.
    return QRect(m_meter->mapToGlobal(QPoint(left, top)), QSize(right - left, bottom - top));
}

QAccessible::State TLedMeterBarAccessible::state() const
{
    QAccessible::State state;
    // The bar's setCurrentValue ignores its input, so the bar is always read only.
    state.readOnly = true;
    if (!m_meter) {
        state.invalid = true;
        return state;
    }
    state.invisible = !m_meter->isVisible();
    state.disabled = !m_meter->isEnabled();
    return state;
}

void *TLedMeterBarAccessible::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
}

QVariant TLedMeterBarAccessible::currentValue() const
{
    return m_meter ? QVariant(m_meter->Levels(m_index)) : QVariant();
}

void TLedMeterBarAccessible::setCurrentValue(const QVariant &)
{}

QVariant TLedMeterBarAccessible::maximumValue() const
{
    return m_meter ? QVariant(m_meter->MaxLevel()) : QVariant();
}

QVariant TLedMeterBarAccessible::minimumValue() const
{
    return m_meter ? QVariant(m_meter->MinLevel()) : QVariant();
}

QVariant TLedMeterBarAccessible::minimumStepSize() const
{
    return m_meter ? QVariant(levelStep(*m_meter)) : QVariant();
}
