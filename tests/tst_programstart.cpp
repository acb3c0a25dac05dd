// The three programs as the start-up benchmark runs them: asked through the
// environment, each quits with 0 after its first paint; not asked, each stays
// open as before.

#include "configurator_kit/QuitAfterFirstPaint.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {

// Long enough for a start on a loaded machine in the sanitizer build.
constexpr int StartTimeout = 120000;

QProcessEnvironment environment(bool asked)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (asked)
        env.insert(QString::fromLatin1(Kit::QuitAfterFirstPaintVariable), QStringLiteral("1"));
    else
        env.remove(QString::fromLatin1(Kit::QuitAfterFirstPaintVariable));
    return env;
}

} // namespace

class tst_ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void quitAfterFirstPaint_data();
    void quitAfterFirstPaint();
};

void tst_ProgramStart::quitAfterFirstPaint_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("segment display") << QStringLiteral(DC_SEGMENT_PROGRAM);
    QTest::newRow("LED meter") << QStringLiteral(DC_LEDMETER_PROGRAM);
    QTest::newRow("signal strength") << QStringLiteral(DC_SIGNALSTRENGTH_PROGRAM);
}

void tst_ProgramStart::quitAfterFirstPaint()
{
    QFETCH(QString, program);

    // Not asked, the program is started first and left running.
    QProcess plain;
    plain.setProcessEnvironment(environment(false));
    plain.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    plain.start(program, {});
    QVERIFY2(plain.waitForStarted(), qPrintable(plain.errorString()));

    QProcess asked;
    asked.setProcessEnvironment(environment(true));
    asked.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    asked.start(program, {});
    QVERIFY2(asked.waitForStarted(), qPrintable(asked.errorString()));
    QVERIFY2(asked.waitForFinished(StartTimeout), "the program did not quit after its first paint");
    QCOMPARE(asked.exitStatus(), QProcess::NormalExit);
    QCOMPARE(asked.exitCode(), 0);

    // The same program without the variable, started before, has had the
    // time to paint (and twice as long again) and is still open.
    const int started = int(clock.elapsed());
    QVERIFY(!plain.waitForFinished(qMax(2000, 2 * started)));
    QCOMPARE(plain.state(), QProcess::Running);
    plain.kill();
    QVERIFY(plain.waitForFinished());
}

QTEST_MAIN(tst_ProgramStart)
#include "tst_programstart.moc"
