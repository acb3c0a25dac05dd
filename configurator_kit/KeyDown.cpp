/*
 * Installs a key-press filter that maps Return and Enter to VK_RETURN and passes the key to the
 * handler, with the editor as sender. If the handler sets the key to 0, the event is swallowed.
 * The filter is parented to the editor, so it is deleted with it.
 */
#include "configurator_kit/KeyDown.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeyDownFilter : public QObject
{
public:
    KeyDownFilter(QWidget *sender, Kit::TKeyEvent handler)
        : QObject(sender), m_sender(sender), m_handler(std::move(handler))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int qtKey = static_cast<QKeyEvent *>(event)->key();
        int key = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? Kit::VK_RETURN : qtKey;
        m_handler(m_sender, key);
        // Returning false lets the key reach the editor as usual.
        if (key != 0)
            return false;
        event->accept();
        return true;
    }

private:
    QWidget *m_sender;
    Kit::TKeyEvent m_handler;
};

} // namespace

void Kit::OnKeyDown(QWidget *editor, TKeyEvent handler)
{
    auto *filter = new KeyDownFilter(editor, std::move(handler));
    QWidget *target = editor;
    // An editable combo box gets its keys in its line edit, so the filter watches that widget. The
    // sender stays the combo box.
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && combo->lineEdit())
        target = combo->lineEdit();
    target->installEventFilter(filter);
}
