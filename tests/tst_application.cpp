// The standard handler of TApplication: an error escaping an event handler is
// shown to the user and the program goes on.

#include "configurator_kit/Application.h"
#include "configurator_kit/Convert.h"
#include "core/Exceptions.h"

#include <QLineEdit>
#include <QtTest>
#include <stdexcept>

namespace {

enum class Failure {
    ConvertError,
    OwnException,
    RuntimeError,
    Unknown,
};

[[noreturn]] void fail(Failure failure)
{
    switch (failure) {
    case Failure::ConvertError:
        // The error type the controls raise (an assignment they refuse).
        throw EConvertError(Kit::StrToInt(QStringLiteral("abc")).error);
    case Failure::OwnException:
        throw Exception(QStringLiteral("Größe „12×“ ungültig"));
    case Failure::RuntimeError:
        throw std::runtime_error("disk full");
    case Failure::Unknown:
        throw 42;
    }
    throw std::logic_error("no such failure");
}

// An object whose event handler fails.
class FailingObject : public QObject
{
public:
    explicit FailingObject(Failure failure) : m_failure(failure) {}
    int events = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++events;
        fail(m_failure);
    }

private:
    Failure m_failure;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void applicationObject();
    void eventHandler_data();
    void eventHandler();

private:
    static void failures();
    QStringList m_messages;
};

void tst_Application::init()
{
    m_messages.clear();
    TApplication::SetMessageHook([this](const QString &message) { m_messages.append(message); });
}

void tst_Application::cleanup()
{
    TApplication::SetMessageHook({});
}

void tst_Application::applicationObject()
{
    QVERIFY(qobject_cast<TApplication *>(QCoreApplication::instance()));
}

// failure, the message shown
void tst_Application::failures()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("message");

    QTest::newRow("EConvertError") << Failure::ConvertError << "\"abc\" is an invalid integer";
    QTest::newRow("non-ASCII message") << Failure::OwnException << QStringLiteral("Größe „12×“ ungültig");
    QTest::newRow("std::runtime_error") << Failure::RuntimeError << "disk full";
    QTest::newRow("unknown type") << Failure::Unknown << "Unknown error";
}

void tst_Application::eventHandler_data()
{
    failures();
}

// An error escaping an event handler is caught where the event is delivered,
// whether the event is sent or posted.
void tst_Application::eventHandler()
{
    QFETCH(Failure, failure);
    QFETCH(QString, message);

    FailingObject failing(failure);
    QEvent sent(QEvent::User);
    QCoreApplication::sendEvent(&failing, &sent);
    QCOMPARE(failing.events, 1);
    QCOMPARE(m_messages, QStringList{message});

    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QTRY_COMPARE(failing.events, 2);
    QCOMPARE(m_messages, QStringList({message, message}));

    // The program goes on: other objects still get their events.
    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, QStringLiteral("ok"));
    QCOMPARE(edit.text(), QStringLiteral("ok"));
    QCOMPARE(m_messages.size(), 2);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    tst_Application test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
