// The start-up benchmark's request to quit after the first paint: asked, the
// event loop ends with 0 right after the form's first paint; not asked (the
// variable unset, empty or "0"), the program goes on as always.

#include "configurator_kit/QuitAfterFirstPaint.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// Counts the paint events of a widget and, unless told not to, ends the
// event loop with `NotQuit` a while after the first one, for the case that
// nothing else ends it.
class PaintCounter : public QObject
{
public:
    static constexpr int NotQuit = 7;
    int paints = 0;

    explicit PaintCounter(bool endLoop = true) : m_endLoop(endLoop)
    {
        m_exit.setSingleShot(true);
        connect(&m_exit, &QTimer::timeout, this, [] { QCoreApplication::exit(NotQuit); });
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && ++paints == 1 && m_endLoop)
            m_exit.start(300);
        return false;
    }

    void cancel() { m_exit.stop(); }

private:
    bool m_endLoop;
    QTimer m_exit;
};

// Ends the event loop with -1 if nothing else ends it within a minute.
class Guard : public QTimer
{
public:
    Guard()
    {
        setSingleShot(true);
        connect(this, &QTimer::timeout, this, [] { QCoreApplication::exit(-1); });
        start(60000);
    }
};

// Sets or unsets the variable for one test, and restores it.
class VariableScope
{
public:
    explicit VariableScope(const QByteArray *value) : m_old(qgetenv(Kit::QuitAfterFirstPaintVariable))
    {
        m_hadOld = qEnvironmentVariableIsSet(Kit::QuitAfterFirstPaintVariable);
        if (value)
            qputenv(Kit::QuitAfterFirstPaintVariable, *value);
        else
            qunsetenv(Kit::QuitAfterFirstPaintVariable);
    }
    ~VariableScope()
    {
        if (m_hadOld)
            qputenv(Kit::QuitAfterFirstPaintVariable, m_old);
        else
            qunsetenv(Kit::QuitAfterFirstPaintVariable);
    }

private:
    QByteArray m_old;
    bool m_hadOld = false;
};

} // namespace

class tst_QuitAfterFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void variableName();
    void quit_data();
    void quit();
    void otherWindowsPaintFirst();
    void nullForm();
};

void tst_QuitAfterFirstPaint::variableName()
{
    QCOMPARE(QByteArray(Kit::QuitAfterFirstPaintVariable), QByteArray("DC_QUIT_AFTER_FIRST_PAINT"));
}

void tst_QuitAfterFirstPaint::quit_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("asked");

    QTest::newRow("unset") << false << QByteArray() << false;
    QTest::newRow("empty") << true << QByteArray() << false;
    QTest::newRow("0") << true << QByteArray("0") << false;
    QTest::newRow("1") << true << QByteArray("1") << true;
    QTest::newRow("yes") << true << QByteArray("yes") << true;
}

void tst_QuitAfterFirstPaint::quit()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(bool, asked);
    const VariableScope scope(set ? &value : nullptr);
    QCOMPARE(Kit::QuitAfterFirstPaintAsked(), asked);

    QLabel form(QStringLiteral("First paint"));
    PaintCounter counter;
    form.installEventFilter(&counter);
    form.show();
    Kit::QuitAfterFirstPaintWhenAsked(&form);
    const Guard guard;

    const int result = QCoreApplication::exec();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(result, asked ? 0 : int(PaintCounter::NotQuit));

    // The request is used up: a later paint ends nothing. The form is still
    // shown: the loop ended without closing the windows.
    QVERIFY(form.isVisible());
    counter.cancel();
    form.removeEventFilter(&counter);
    PaintCounter later;
    form.installEventFilter(&later);
    form.update();
    QCOMPARE(QCoreApplication::exec(), int(PaintCounter::NotQuit));
    QCOMPARE(later.paints, 1);
}

void tst_QuitAfterFirstPaint::otherWindowsPaintFirst()
{
    const QByteArray one("1");
    const VariableScope scope(&one);
    QLabel other(QStringLiteral("Another window"));
    QLabel form(QStringLiteral("Main window"));
    Kit::QuitAfterFirstPaintWhenAsked(&form);

    // The other window paints first, in the loop; the form is shown a while
    // after, and only its own paint ends the loop.
    PaintCounter otherCounter(false);
    other.installEventFilter(&otherCounter);
    QTimer showForm;
    showForm.setSingleShot(true);
    connect(&showForm, &QTimer::timeout, &form, [&form] { form.show(); });
    showForm.start(300);
    PaintCounter counter;
    form.installEventFilter(&counter);
    other.show();
    const Guard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(otherCounter.paints > 0);
    QCOMPARE(counter.paints, 1);
}

void tst_QuitAfterFirstPaint::nullForm()
{
    const QByteArray one("1");
    const VariableScope scope(&one);
    Kit::QuitAfterFirstPaintWhenAsked(nullptr); // nothing to watch, nothing happens

    // The watch goes with its form.
    QPointer<QLabel> form = new QLabel;
    Kit::QuitAfterFirstPaintWhenAsked(form);
    QCOMPARE(form->children().size(), 1);
    delete form;
    QVERIFY(!form);
}

QTEST_MAIN(tst_QuitAfterFirstPaint)
#include "tst_quitafterfirstpaint.moc"
