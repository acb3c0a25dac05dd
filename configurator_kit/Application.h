#pragma once
// The application object of the programs, with the standard handler that
// shows an error escaping an event handler in a message box.

#include <QApplication>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    /// Replaces the message box of ShowException, for tests; an empty
    /// function restores the box.
    static void SetMessageHook(std::function<void(const QString &)> hook);

    /// The standard handler: shows the message of the exception in flight
    /// (call it from a catch block).
    static void HandleException();

    /// Shows an error message to the user: a message box, or the hook.
    static void ShowException(const QString &message);

    /// Delivers the event; an error that escapes the receiver's handler is
    /// shown by HandleException and goes no further. This is the last line
    /// of defence: Qt's widget code between the handler and this point is
    /// built without exception support and skips its own clean-up, so
    /// handlers of our widgets catch their errors themselves (Guarded).
    bool notify(QObject *receiver, QEvent *event) override;
};

namespace Kit {

/// Wraps an event handler so that an error escaping it is shown by the
/// standard handler instead of unwinding into Qt:
/// connect(button, &QPushButton::clicked, this, Guarded([this] { ... }));
template<class F>
auto Guarded(F handler)
{
    // The constraint lets connect() find how many of the signal's arguments
    // the handler takes (clicked(bool) to a handler without parameters).
    return [handler = std::move(handler)]<class... Args>(Args &&...args) mutable
        requires std::invocable<F &, Args...>
    {
        try {
            std::invoke(handler, std::forward<Args>(args)...);
        } catch (...) {
            TApplication::HandleException();
        }
    };
}

} // namespace Kit
