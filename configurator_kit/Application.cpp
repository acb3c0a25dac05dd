/*
 * Routes every error to one display. notify catches what an event handler throws and passes it to
 * HandleException, which turns the exception in flight into text for ShowException. That text goes
 * to the hook if one is set, else to a modal critical box. The hook and the main form are
 * function-local statics shared by all callers.
 */
#include "configurator_kit/Application.h"

#include "configurator_kit/Windows.h"
#include "core/Exceptions.h"

#include <QMessageBox>
#include <QPointer>

namespace {

std::function<void(const QString &)> &messageHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

QPointer<QWidget> &mainForm()
{
    // A QPointer, so a destroyed main form reads as null and error boxes fall back to the
    // application's display name.
    static QPointer<QWidget> form;
    return form;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{}

void TApplication::SetMessageHook(std::function<void(const QString &)> hook)
{
    messageHook() = std::move(hook);
}

void TApplication::HandleException()
{
    QString message;
    try {
        // Rethrows the current exception; called with none in flight, this ends the program
        // through std::terminate.
        throw;
    } catch (const Exception &e) {
        message = e.Message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    ShowException(message);
}

void TApplication::SetMainForm(QWidget *form)
{
    mainForm() = form;
}

QWidget *TApplication::MainForm()
{
    return mainForm();
}

void TApplication::ShowException(const QString &message)
{
    if (messageHook()) {
        messageHook()(message);
        return;
    }
    const QString title = mainForm() ? mainForm()->windowTitle() : QApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, Kit::DialogParent());
    box.setObjectName(QStringLiteral("ErrorBox"));
    Kit::KeepAbovePreviews(&box);
    box.exec();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return true;
    }
}
