#pragma once
// Every property of a control as "Name=value" lines, the objects it holds
// (its design, its colour nodes one by one) included: what two controls
// must share to count as configured alike. Header only, on the public API,
// for the row generator and the program it writes alike.

#include <controls/ColorNodeCollection.h>

#include <QMetaProperty>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace SnippetRows {

// A float or double by its exact value, in hexadecimal ("0x1.ccccccp+0").
inline QString exactText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return QString::fromLatin1(buffer);
}

inline void dumpObject(const QObject *object, const QString &path, QStringList &lines);

inline void dumpValue(const QMetaProperty &property, const QVariant &value, const QString &name, QStringList &lines)
{
    if (property.isEnumType()) {
        const int number = value.toInt();
        const char *key = property.enumerator().valueToKey(number);
        lines << name + u'=' + (key ? QString::fromLatin1(key) : QString::number(number));
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Float:
        lines << name + u'=' + exactText(double(value.toFloat()));
        return;
    case QMetaType::Double:
        lines << name + u'=' + exactText(value.toDouble());
        return;
    case QMetaType::Bool:
        lines << name + (value.toBool() ? QStringLiteral("=true") : QStringLiteral("=false"));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        lines << name + u'=' + value.toString();
        return;
    default:
        break;
    }
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        dumpObject(value.value<QObject *>(), name, lines);
        return;
    }
    // Any other type: its text where Qt has one, else only its type.
    const QString text = value.toString();
    lines << name + u'=' + (text.isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(value.typeName())) : text);
}

inline void dumpObject(const QObject *object, const QString &path, QStringList &lines)
{
    if (!object) {
        lines << path + QStringLiteral("=null");
        return;
    }
    const QMetaObject *meta = object->metaObject();
    // The properties the control classes add: a widget's own ones (size,
    // palette, ...) are the same for any two new controls.
    const int first =
        object->isWidgetType() ? QWidget::staticMetaObject.propertyCount() : QObject::staticMetaObject.propertyCount();
    const QString prefix = path.isEmpty() ? QString() : path + u'.';
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable())
            dumpValue(property, property.read(object), prefix + QLatin1String(property.name()), lines);
    }
    if (const auto *nodes = qobject_cast<const TColorNodeCollection *>(object)) {
        lines << prefix + QStringLiteral("Count=") + QString::number(nodes->Count());
        for (int i = 0; i < nodes->Count(); ++i)
            dumpObject(nodes->Items(i), path + QStringLiteral("[%1]").arg(i), lines);
    }
}

/// The properties of `control` and of what it holds, one line each.
inline QStringList DumpProperties(const QObject *control)
{
    QStringList lines;
    dumpObject(control, QString(), lines);
    return lines;
}

/// Compares a dump with the expected one (lines joined by "\n"); prints what
/// differs and returns whether all is the same.
inline bool Check(const char *row, const QStringList &actual, const char *expected)
{
    const QStringList wanted = QString::fromUtf8(expected).split(u'\n');
    if (actual == wanted)
        return true;
    std::printf("FAIL: row \"%s\"\n", row);
    for (qsizetype i = 0; i < std::max(actual.size(), wanted.size()); ++i) {
        const QString a = i < actual.size() ? actual.at(i) : QStringLiteral("<none>");
        const QString w = i < wanted.size() ? wanted.at(i) : QStringLiteral("<none>");
        if (a != w)
            std::printf("  expected %s\n  actual   %s\n", qPrintable(w), qPrintable(a));
    }
    return false;
}

} // namespace SnippetRows
