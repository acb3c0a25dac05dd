// The LED meter configurator while its meter falls back by itself: the
// dialog follows the meter's own auto-zero ticks at most once per turn of the
// event loop, however many bars move, while edits in the dialog and calls of
// the meter's setters still refresh it at once; and the code pane follows an
// edit of the auto-zero interval, which the meter does not report.

#include "configurator_kit/Application.h"
#include "controls/LedMeter.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/PreviewDlg.h"
#include "led_meter_configurator/Program.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

using namespace LedMeterConfigurator;

namespace {

template<class T>
T *control(const char *name)
{
    T *found = MainDialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QLineEdit *edit(const char *name)
{
    return control<QLineEdit>(name);
}

TLedMeter *meter()
{
    return MainDialog->LedMeter();
}

void enter(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

QString paneText()
{
    return control<QPlainTextEdit>("EditCode")->toPlainText();
}

// Counts the dialog's refreshes: each one fills the colour-node list anew.
class RefreshCounter
{
public:
    RefreshCounter()
    {
        QObject::connect(control<QListWidget>("ListBoxColorNodes")->model(), &QAbstractItemModel::modelReset,
                         &m_context, [this] { ++m_count; });
    }
    int count() const { return m_count; }

private:
    QObject m_context;
    int m_count = 0;
};

} // namespace

class tst_LedMeterConfiguratorTicks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ticksRefreshOncePerTurn();
    void settersRefreshAtOnceWhileFalling();
    void intervalEditRebuildsTheSnippet();

private:
    QStringList m_messages;
};

void tst_LedMeterConfiguratorTicks::init()
{
    m_messages.clear();
    TApplication::SetMessageHook([this](const QString &m) { m_messages << m; });
    CreateForms();
    QVERIFY(QTest::qWaitForWindowExposed(MainDialog));
    QVERIFY(QTest::qWaitForWindowExposed(PreviewDialog));
}

void tst_LedMeterConfiguratorTicks::cleanup()
{
    DestroyForms();
    TApplication::SetMessageHook({});
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfiguratorTicks::ticksRefreshOncePerTurn()
{
    constexpr int kBars = 256;
    enter(edit("EditBarcount"), QString::number(kBars));
    QTest::mouseClick(control<QCheckBox>("CheckBoxAutoZero"), Qt::LeftButton, {},
                      QPoint(6, control<QCheckBox>("CheckBoxAutoZero")->height() / 2));
    enter(edit("EditAutoZeroInterval"), QStringLiteral("1"));
    TLedMeter *m = meter();
    QVERIFY(m->AutoZero());
    QTimer *timer = m->AutoZeroTimerObject();

    // Every bar at the top, set directly (each write refreshes at once).
    for (int i = 0; i < kBars; ++i)
        m->SetLevels(i, 1.0f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("1.00"));

    RefreshCounter refreshes;
    int ticks = 0;
    int changes = 0;
    connect(timer, &QTimer::timeout, this, [&] { ++ticks; });
    connect(m, &TLedMeter::OnChange, this, [&] { ++changes; });
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(m->Level(), 0.0f);
    QVERIFY(changes >= 10 * kBars); // ten ticks or more from the top, every bar moving in each
    // The dialog followed the ticks, not every bar of every tick.
    QVERIFY2(refreshes.count() >= 1 && refreshes.count() <= ticks,
             qPrintable(QStringLiteral("%1 refreshes for %2 ticks").arg(refreshes.count()).arg(ticks)));
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.00"));
    QVERIFY(paneText().contains(QStringLiteral("BarCount           := %1;").arg(kBars)));
}

void tst_LedMeterConfiguratorTicks::settersRefreshAtOnceWhileFalling()
{
    QTest::mouseClick(control<QCheckBox>("CheckBoxAutoZero"), Qt::LeftButton, {},
                      QPoint(6, control<QCheckBox>("CheckBoxAutoZero")->height() / 2));
    TLedMeter *m = meter();
    m->SetAutoZeroInterval(1);
    m->SetLevel(1.0f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("1.00"));
    QTRY_COMPARE(edit("EditLevel")->text(), QStringLiteral("0.00")); // the ticks, after their turn
    QVERIFY(!m->AutoZeroTimerObject()->isActive());

    // A setter called while a refresh for a tick is pending refreshes at once.
    m->SetLevel(1.0f);
    m->AutoZeroTimer(); // a tick called directly is the caller's change
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.90"));
    m->SetMinLevel(-1.0f);
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("-1.00"));
    QVERIFY(paneText().contains(QStringLiteral("MinLevel           := -1.00;")));
    enter(edit("EditGapSize"), QStringLiteral("3"));
    QCOMPARE(m->GapSize(), 3);
    QVERIFY(paneText().contains(QStringLiteral("GapSize            := 3;")));
    QTRY_VERIFY(!m->AutoZeroTimerObject()->isActive());
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("-1.00"));
}

void tst_LedMeterConfiguratorTicks::intervalEditRebuildsTheSnippet()
{
    QVERIFY(paneText().contains(QStringLiteral("AutoZeroInterval   := 50;")));
    enter(edit("EditAutoZeroInterval"), QStringLiteral("75"));
    QCOMPARE(meter()->AutoZeroInterval(), 75);
    QVERIFY(paneText().contains(QStringLiteral("AutoZeroInterval   := 75;")));
    // A refused interval leaves the snippet, and the edit keeps the text.
    enter(edit("EditAutoZeroInterval"), QStringLiteral("-5"));
    QCOMPARE(meter()->AutoZeroInterval(), 75);
    QVERIFY(paneText().contains(QStringLiteral("AutoZeroInterval   := 75;")));
    QCOMPARE(edit("EditAutoZeroInterval")->text(), QStringLiteral("-5"));
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tst_LedMeterConfiguratorTicks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledmeterconfiguratorticks.moc"
