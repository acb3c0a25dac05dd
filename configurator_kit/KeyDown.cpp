#include "configurator_kit/KeyDown.h"

#include "configurator_kit/Application.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeyDownFilter : public QObject
{
public:
    KeyDownFilter(QWidget *sender, Kit::TKeyEvent handler)
        : QObject(sender), FSender(sender), FHandler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
        int key = enter ? Kit::VK_RETURN : keyEvent->key();
        try {
            FHandler(FSender, key);
        } catch (...) {
            TApplication::HandleException();
            return false;
        }
        if (key == 0) {
            event->accept();
            return true;
        }
        return false;
    }

private:
    QWidget *FSender;
    Kit::TKeyEvent FHandler;
};

} // namespace

void Kit::OnKeyDown(QWidget *editor, TKeyEvent handler)
{
    auto *filter = new KeyDownFilter(editor, std::move(handler));
    QWidget *target = editor;
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && combo->lineEdit())
        target = combo->lineEdit();
    target->installEventFilter(filter);
}
