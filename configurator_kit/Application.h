#pragma once
// The application object of the three programs: it shows the errors the
// programs report in the standard message box.

#include <QApplication>
#include <functional>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    /// Replaces the message box of ShowException, for tests; an empty
    /// function restores the box.
    static void SetMessageHook(std::function<void(const QString &)> hook);

    /// The program's main window (its main dialog): the caption of error
    /// boxes, and the window dialogs belong to when no other is active.
    static void SetMainForm(QWidget *form);
    static QWidget *MainForm();

    /// Shows an error message to the user: a message box titled with the
    /// main form's caption, or the hook.
    static void ShowException(const QString &message);

    /// Shows the message of the exception in flight (call it from a catch
    /// block).
    static void HandleException();

    /// Delivers the event. The programs report their errors as values and
    /// throw nothing; an exception that escapes an event handler all the same
    /// (a control refusing an assignment, memory running out) is shown by
    /// HandleException and goes no further, so that it never unwinds
    /// through Qt's event loop.
    bool notify(QObject *receiver, QEvent *event) override;
};
