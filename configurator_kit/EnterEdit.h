#pragma once
// Editors whose typed value takes effect when Enter is pressed.
//
//     Kit::ApplyOnEnter(ui->EditBarCount, Kit::StrToInt, control, &TSignalStrength::SetBarCount);
//
// Typing changes nothing until Enter (or Return) is pressed. Then the text is
// converted and handed to the setter, and the key goes no further. Text that
// does not convert changes nothing: its message ("abc" is an invalid integer)
// is shown in the standard message box and the key goes on to the editor.

#include "configurator_kit/Convert.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <type_traits>

class QWidget;

namespace Kit {

/// What happens to text that does not convert.
enum class TBadText {
    Report, ///< its message is shown; the key goes on to the editor
    Ignore, ///< nothing at all; the key goes no further
};

/// The text of a line edit, or of an editable combo box.
QString EditorText(const QWidget *editor);

/// The text itself: the conversion of editors whose value is text.
inline TConversion<QString> AsText(const QString &text)
{
    return {text, {}};
}

/// Calls `apply` with the editor's text when Enter is pressed; `apply` returns
/// the message of text that does not convert, or an empty text once it has
/// taken the value. The typed forms below are built on it.
void OnEnter(QWidget *editor, std::function<QString(const QString &text)> apply, TBadText badText);

/// Makes `editor` (a QLineEdit, or an editable QComboBox) hand its text,
/// converted by `parse`, to `apply` when Enter is pressed.
template<class T>
void ApplyOnEnter(QWidget *editor, TConversion<T> (*parse)(const QString &),
                  std::type_identity_t<std::function<void(const T &)>> apply, TBadText badText = TBadText::Report)
{
    OnEnter(
        editor,
        [parse, apply = std::move(apply)](const QString &text) {
            const TConversion<T> converted = parse(text);
            if (!converted.value)
                return converted.error;
            apply(*converted.value);
            return QString();
        },
        badText);
}

/// The same with a setter of `object`; nothing is set once `object` is gone.
template<class T, class Object, class Arg>
void ApplyOnEnter(QWidget *editor, TConversion<T> (*parse)(const QString &), Object *object,
                  void (Object::*setter)(Arg), TBadText badText = TBadText::Report)
{
    ApplyOnEnter<T>(
        editor, parse,
        [target = QPointer<Object>(object), setter](const T &value) {
            if (target)
                (target.data()->*setter)(value);
        },
        badText);
}

} // namespace Kit
