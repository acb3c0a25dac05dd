/*
 * Turns Enter in a line edit or editable combo box into a call that applies the editor's text,
 * through a key handler registered with OnKeyDown.
 */
#include "configurator_kit/EnterEdit.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/KeyDown.h"

#include <QComboBox>
#include <QLineEdit>

namespace Kit {

QString EditorText(const QWidget *editor)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(editor))
        return edit->text();
    if (const auto *box = qobject_cast<const QComboBox *>(editor))
        return box->currentText();
    return QString();
}

void OnEnter(QWidget *editor, std::function<QString(const QString &text)> apply, TBadText badText)
{
    OnKeyDown(editor, [editor, apply = std::move(apply), badText](QObject *, int &key) {
        if (key != VK_RETURN)
            return;
        const QString error = apply(EditorText(editor));
        // Clearing key stops Enter once the value is taken or bad text is ignored; otherwise the
        // key is left as it is and the message is shown.
        if (error.isEmpty() || badText == TBadText::Ignore)
            key = 0;
        else
            TApplication::ShowException(error);
    });
}

} // namespace Kit
