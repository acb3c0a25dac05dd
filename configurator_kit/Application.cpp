#include "configurator_kit/Application.h"

#include "core/Exceptions.h"

#include <QMessageBox>

namespace {

std::function<void(const QString &)> &messageHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void TApplication::SetMessageHook(std::function<void(const QString &)> hook)
{
    messageHook() = std::move(hook);
}

void TApplication::HandleException()
{
    QString message;
    try {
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

void TApplication::ShowException(const QString &message)
{
    if (messageHook()) {
        messageHook()(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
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
