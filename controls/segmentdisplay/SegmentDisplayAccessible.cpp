#include "controls/segmentdisplay/SegmentDisplayAccessible.h"

#include "controls/SegmentDisplay.h"

#include <QList>

namespace {

QAccessibleInterface *segmentDisplayFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TSegmentDisplay") && object && object->isWidgetType())
        return new TSegmentDisplayAccessible(static_cast<TSegmentDisplay *>(object));
    return nullptr;
}

enum class Kind { PointDigit, Digit, Colon, Spacer };

// The kinds of the modules, from their codes as Modules reads them back.
QList<Kind> moduleKinds(const QString &codes)
{
    QList<Kind> kinds;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar c = codes[i];
        if (c == u'8' && i + 1 < codes.size() && codes[i + 1] == u'.') {
            kinds.append(Kind::PointDigit);
            ++i;
        } else if (c == u'8') {
            kinds.append(Kind::Digit);
        } else if (c == u':') {
            kinds.append(Kind::Colon);
        } else {
            kinds.append(Kind::Spacer);
        }
    }
    return kinds;
}

// What a digit shows for a character: the digits, "A" to "F" and "-" as
// themselves, a blank as a space, "?" (segments from the program) as itself;
// nothing for any other character.
QString digitText(char ch)
{
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || ch == '-' || ch == ' ' || ch == '?')
        return QString(QLatin1Char(ch));
    return QString();
}

} // namespace

TSegmentDisplayAccessible::TSegmentDisplayAccessible(TSegmentDisplay *display)
    : QAccessibleWidget(display, QAccessible::StaticText), m_reportedText(ShownText(*display))
{}

void TSegmentDisplayAccessible::InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(segmentDisplayFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TSegmentDisplayAccessible::DisplayChanged(TSegmentDisplay *display)
{
    if (!QAccessible::isActive() || !display->isVisible())
        return;
    auto *iface = dynamic_cast<TSegmentDisplayAccessible *>(QAccessible::queryAccessibleInterface(display));
    if (!iface)
        return;
    const QString shown = ShownText(*display);
    if (shown == iface->m_reportedText)
        return;
    iface->m_reportedText = shown;
    if (iface->QAccessibleWidget::text(QAccessible::Name).isEmpty()) {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleValueChangeEvent event(iface, shown);
        QAccessible::updateAccessibility(&event);
    }
}

QString TSegmentDisplayAccessible::ShownText(const TSegmentDisplay &display)
{
    // As the paint does: the text right-aligned on the modules, one character
    // for each module, two for a point digit whose character is a point.
    const QList<Kind> kinds = moduleKinds(display.Modules());
    const QByteArray &text = display.Text();
    QList<QString> shown(kinds.size());
    qsizetype index = text.size();
    for (qsizetype i = kinds.size() - 1; i >= 0 && index > 0; --i, --index) {
        const char ch = text[index - 1];
        switch (kinds[i]) {
        case Kind::PointDigit:
            if (ch == '.' || ch == ',') {
                // The point is lit; the character to its left is the digit.
                const bool digit = index > 1;
                if (digit)
                    --index;
                shown[i] = (digit ? digitText(text[index - 1]) : QString()) + u'.';
            } else {
                shown[i] = digitText(ch);
            }
            break;
        case Kind::Digit:
            shown[i] = digitText(ch);
            break;
        case Kind::Colon:
            shown[i] = ch == ':' ? QStringLiteral(":") : ch == ' ' ? QStringLiteral(" ") : QString();
            break;
        case Kind::Spacer:
            shown[i] = QStringLiteral(" ");
            break;
        }
    }
    // The modules left of the text are blank.
    return shown.join(QString()).trimmed();
}

TSegmentDisplay *TSegmentDisplayAccessible::display() const
{
    return static_cast<TSegmentDisplay *>(object());
}

QString TSegmentDisplayAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && (t == QAccessible::Name || t == QAccessible::Value))
        return ShownText(*display());
    return text;
}
