/*
 * Drives the examples dialog from outside and checks what its displays show. init builds a fresh
 * dialog before every test and replaces its Now clock with a lambda that returns the member now,
 * so tests set the time and then call the timer slots directly instead of waiting for timers to
 * fire. Timers and panels are looked up by object name. Display4's lit segments are read back by
 * emitting its OnDrawSegments signal for each position. cleanup destroys the dialog, so no state
 * carries over from one test to the next.
 */
#include "segment_display_configurator/DisplayExamplesDlg.h"

#include "configurator_kit/Application.h"
#include "tests/TestSegmentDisplay.h"

#include <QAction>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace SegmentDisplayConfigurator;

class tst_SegmentExamples : public QObject
{
    Q_OBJECT

    std::unique_ptr<TDisplayExamplesDialog> dialog;
    // Time that the dialog's Now hook returns; tests move it forward or back to step the clock and
    // the stopwatch.
    QDateTime now;

    // Looks up a timer by its objectName among the dialog's children.
    QTimer *timer(const char *name) { return dialog->findChild<QTimer *>(QLatin1String(name)); }

    // The segments Display4 lights at each of its six positions.
    QList<quint32> litSymbols()
    {
        QList<quint32> masks;
        // Positions run from 1 to 6; for each one the emitted draw signal lets the dialog's
        // handler fill s, and its Mask() bits are collected in position order.
        for (int i = 1; i <= 6; ++i) {
            TSegments s;
            emit dialog->Display4->OnDrawSegments(dialog->Display4, i, s);
            masks << s.Mask();
        }
        return masks;
    }

private slots:
    void init()
    {
        dialog = std::make_unique<TDisplayExamplesDialog>();
        now = QDateTime(QDate(2026, 12, 15), QTime(12, 34, 56, 250));
        // The lambda captures this, so it returns whatever now holds at call time, not the value
        // it had at setup.
        dialog->Now = [this] { return now; };
    }
    void cleanup() { dialog.reset(); }

    void createdState()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("SegmentDisplay Examples"));
        QCOMPARE(dialog->size(), QSize(456, 591));
        QCOMPARE(dialog->Display1X->Text(), QByteArray("123.4"));
        QCOMPARE(dialog->Display1Y->Text(), TSegmentDisplay().Text());
        QVERIFY(dialog->Display1Y->Design()->IsEqual(*dialog->Display1X->Design()));
        QCOMPARE(dialog->Display2->Text(), QByteArray("12.7"));
        QCOMPARE(dialog->Display5->Design()->Style(), TDesign::ss80th);
        QCOMPARE(dialog->Display6->Text(), QByteArray(TDisplayExamplesDialog::TickerText));
        QCOMPARE(dialog->Display7->Modules(), QStringLiteral("888.888.888.888"));
        // No animation runs before the dialog is shown; showing starts them (see
        // showAndHideSwitchAnimations).
        for (const char *name : {"TimerDisplay3", "TimerDisplay4", "TimerDisplay5", "TimerDisplay7"})
            QVERIFY2(!timer(name)->isActive(), name);
        // Example 1 stacks its two displays in its panel.
        QCOMPARE(dialog->Display1X->height(), dialog->Display1Y->height());
        // Display1Y begins exactly where Display1X ends.
        QCOMPARE(dialog->Display1Y->y(), dialog->Display1X->y() + dialog->Display1X->height());
        // Index 0 is the stopwatch's stopped image; it becomes 1 while the stopwatch runs (see
        // stopwatch).
        QCOMPARE(dialog->ActionImageIndex(), 0);
    }

    void mouse_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        // A move maps the 72-pixel panel to -12..12 on each axis, with pixel 36 as zero and a
        // third of a unit per pixel; x grows to the right and y upwards. For example (0, 36) gives
        // -12.0 and 0.0, and (71, 0) gives 35/3 = 11.7 and 36/3 = 12.0.
        QTest::newRow("centre") << QPoint(36, 36) << QByteArray("  0.0") << QByteArray("  0.0");
        QTest::newRow("left edge") << QPoint(0, 36) << QByteArray("-12.0") << QByteArray("  0.0");
        QTest::newRow("top right") << QPoint(71, 0) << QByteArray(" 11.7") << QByteArray(" 12.0");
        QTest::newRow("one off") << QPoint(37, 35) << QByteArray("  0.3") << QByteArray("  0.3");
    }
    void mouse()
    {
        QFETCH(QPoint, pos);
        QWidget *panel = dialog->findChild<QWidget *>(QStringLiteral("PanelMouse"));
        QCOMPARE(panel->size(), QSize(72, 72));
        // sendEvent delivers the move synchronously, so both texts are already updated when it
        // returns.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), panel->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &move);
        QTEST(dialog->Display1X->Text(), "x");
        QTEST(dialog->Display1Y->Text(), "y");
    }

    void trackBar_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("text");
        // The text is the slider position divided by ten, with one decimal and a width of 4: 5
        // gives " 0.5" and 127 gives "12.7".
        QTest::newRow("0") << 0 << QByteArray(" 0.0");
        QTest::newRow("127") << 127 << QByteArray("12.7");
        QTest::newRow("200") << 200 << QByteArray("20.0");
        QTest::newRow("5") << 5 << QByteArray(" 0.5");
    }
    void trackBar()
    {
        QFETCH(int, position);
        auto *track = dialog->findChild<QSlider *>(QStringLiteral("TrackBarSOG"));
        // Display2 starts at 12.7, and QSlider emits only on a real change, so for 127 the slider
        // first moves to 126 to make the second call emit.
        track->setValue(position == 127 ? 126 : position);
        track->setValue(position);
        QTEST(dialog->Display2->Text(), "text");
    }

    void clock_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QByteArray>("text");
        // The colon shows in the first half of each second and a space in the second half, split
        // at 500 ms: 499 ms gives "09:05", 500 ms gives "09 05".
        QTest::newRow("first half") << QTime(9, 5, 1, 499) << QByteArray("09:05");
        QTest::newRow("second half") << QTime(9, 5, 1, 500) << QByteArray("09 05");
        QTest::newRow("midnight") << QTime(0, 0) << QByteArray("00:00");
        QTest::newRow("late") << QTime(23, 59, 59, 999) << QByteArray("23 59");
    }
    void clock()
    {
        QFETCH(QTime, time);
        now.setTime(time);
        // Calls the timer slot directly; the timer itself never runs here.
        dialog->TimerDisplay3Timer();
        QTEST(dialog->Display3->Text(), "text");
    }

    void symbols_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QList<quint32>>("masks");
        // Each mask lights one segment. The pattern repeats top, middle, bottom, middle with
        // period 4, and each position runs one step ahead of the previous one; INT_MAX mod 4 is 3,
        // so that row matches phase 3 and adding the position must not overflow.
        const quint32 top = 1u << TSegments::SegA, middle = 1u << TSegments::SegG, bottom = 1u << TSegments::SegD;
        QTest::newRow("0") << 0 << QList<quint32>{top, middle, bottom, middle, top, middle};
        QTest::newRow("1") << 1 << QList<quint32>{middle, bottom, middle, top, middle, bottom};
        QTest::newRow("4") << 4 << QList<quint32>{top, middle, bottom, middle, top, middle};
        QTest::newRow("int max") << std::numeric_limits<int>::max()
                                 << QList<quint32>{middle, top, middle, bottom, middle, top};
    }
    void symbols()
    {
        QFETCH(int, phase);
        dialog->Display4Phase = phase;
        QTEST(litSymbols(), "masks");
    }

    void symbolTickAdvancesAndRepaints()
    {
        // From INT_MAX, one tick must move on to the phase after 3, a multiple of 4, rather than
        // overflowing to a negative value.
        dialog->Display4Phase = std::numeric_limits<int>::max();
        dialog->TimerDisplay4Timer();
        // Goes on with the phase that follows, without overflowing.
        QCOMPARE(dialog->Display4Phase % 4, 0);
        // A second tick gives a phase one past a multiple of 4, whose first position lights the
        // middle segment.
        dialog->TimerDisplay4Timer();
        QCOMPARE(litSymbols()[0], 1u << TSegments::SegG);
        // The drawn symbols light what the pattern says: in the middle of
        // each segment, B where the module's set has it, D (unlit) elsewhere.
        TSegmentDisplay *display = dialog->Display4;
        // A fixed size gives the module layout a known geometry before the widget is grabbed.
        display->resize(216, 64);
        const QImage image = display->grab().toImage();
        const QList<quint32> masks = litSymbols();
        const TDesign *design = display->Design();
        auto classify = [&](QPointF p) {
            // Alpha is masked off, so only the RGB parts are compared with the design's colours
            // converted to opaque pixels.
            const QRgb rgb = image.pixel(p.toPoint()) & 0xFFFFFF;
            if (rgb == (DisplayControls::ColorToOpaquePixel(design->BrightColor()) & 0xFFFFFF))
                return u'B';
            if (rgb == (DisplayControls::ColorToOpaquePixel(design->DarkColor()) & 0xFFFFFF))
                return u'D';
            return u'?';
        };
        QStringList shown, expected;
        // There must be one module per collected mask, so each module is matched with the segments
        // drawn for it.
        const QList<TModule> modules = ModuleListOf(*display);
        QCOMPARE(modules.size(), masks.size());
        for (int i = 0; i < masks.size(); ++i) {
            const TModule &module = modules.at(i);
            auto *digit = dynamic_cast<T7SegModuleType *>(module.ModuleType);
            QVERIFY(digit);
            QString segments, lit;
            for (TSegment s : {TSegments::SegA, TSegments::SegB, TSegments::SegC, TSegments::SegD, TSegments::SegE,
                               TSegments::SegF, TSegments::SegG}) {
                const TFloatPoint c = digit->Geometry().Centers[s];
                // Segment centres are relative to the module's inner area, so the module's left
                // and top edges plus the margin turn them into widget pixels.
                segments += classify(QPointF(module.Rect.left() + digit->Metrics().Margin + c.x,
                                             module.Rect.top() + digit->Metrics().Margin + c.y));
                // The expected letter comes from bit s of that position's mask.
                lit += masks[i] & (1u << s) ? u'B' : u'D';
            }
            shown << segments;
            expected << lit;
        }
        QCOMPARE(shown, expected);
    }

    void ticker()
    {
        const QByteArray text(TDisplayExamplesDialog::TickerText);
        // The text is 21 characters long and comes back unchanged every 21 ticks: the 1st, 22nd
        // and 43rd ticks all show it as is.
        QCOMPARE(text.size(), 21);
        QList<QByteArray> shown;
        for (int tick = 1; tick <= 43; ++tick) {
            dialog->TimerDisplay7Timer();
            shown << dialog->Display6->Text();
        }
        QCOMPARE(shown[0], text);
        QCOMPARE(shown[21], text);
        QCOMPARE(shown[42], text);
        QCOMPARE(shown[4], QByteArray("-0123456789ABCDEF    "));
        QCOMPARE(shown[1], QByteArray("   -0123456789ABCDEF "));
        QCOMPARE(dialog->Display6Offset, 43);
        // From INT_MAX, two more ticks must keep the offset non-negative instead of letting it
        // overflow.
        dialog->Display6Offset = std::numeric_limits<int>::max();
        dialog->TimerDisplay7Timer();
        dialog->TimerDisplay7Timer();
        QVERIFY(dialog->Display6Offset >= 0);
    }

    void stopwatch()
    {
        auto *button = dialog->findChild<QToolButton *>(QStringLiteral("ToolButton1"));
        QVERIFY(button);
        QTimer *t5 = timer("TimerDisplay5");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(t5->isActive());
        QCOMPARE(dialog->ActionImageIndex(), 1);
        QCOMPARE(dialog->StartTime, now);

        // 1 h 2 min 3 s 456 ms after the start, shown as hh:mm:ss.zzz.
        now = now.addMSecs(((1 * 60 + 2) * 60 + 3) * 1000 + 456);
        dialog->TimerDisplay5Timer();
        QCOMPARE(dialog->Display5->Text(), QByteArray("01:02:03.456"));
        // A whole day counts hours from 0 again.
        now = now.addDays(1);
        dialog->TimerDisplay5Timer();
        QCOMPARE(dialog->Display5->Text(), QByteArray("01:02:03.456"));

        // Stopping halts the timer, brings back the stopped image and keeps the last time on the
        // display.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!t5->isActive());
        QCOMPARE(dialog->ActionImageIndex(), 0);
        QCOMPARE(dialog->Display5->Text(), QByteArray("01:02:03.456"));

        // Starting again takes the current now as the new start, so the next tick reads zero.
        QTest::mouseClick(button, Qt::LeftButton);
        dialog->TimerDisplay5Timer();
        QCOMPARE(dialog->Display5->Text(), QByteArray("00:00:00.000"));
        // A clock set back shows zero, never a negative time.
        now = now.addSecs(-10);
        dialog->TimerDisplay5Timer();
        QCOMPARE(dialog->Display5->Text(), QByteArray("00:00:00.000"));
    }

    void showAndHideSwitchAnimations()
    {
        // Showing starts the clock, symbol and ticker animations but not the stopwatch, which
        // waits for its button.
        dialog->show();
        for (const char *name : {"TimerDisplay3", "TimerDisplay4", "TimerDisplay7"})
            QVERIFY2(timer(name)->isActive(), name);
        QVERIFY(!timer("TimerDisplay5")->isActive());
        // Starts the stopwatch through its action, the path the tool button takes.
        dialog->ActionStartStopExecute();
        dialog->hide();
        for (const char *name : {"TimerDisplay3", "TimerDisplay4", "TimerDisplay7"})
            QVERIFY2(!timer(name)->isActive(), name);
        // The stopwatch runs on while hidden.
        QVERIFY(timer("TimerDisplay5")->isActive());
        // Intervals in milliseconds: the clock's 500 equals its half-second colon phase; symbols
        // 150, stopwatch 50, ticker 100.
        QCOMPARE(timer("TimerDisplay3")->interval(), 500);
        QCOMPARE(timer("TimerDisplay4")->interval(), 150);
        QCOMPARE(timer("TimerDisplay5")->interval(), 50);
        QCOMPARE(timer("TimerDisplay7")->interval(), 100);
    }

    void displaysPaint()
    {
        dialog->show();
        const QImage image = dialog->grab().toImage();
        // Example 7's blue background, right of its digits' start.
        const QWidget *panel = dialog->findChild<QWidget *>(QStringLiteral("PanelDisplay71"));
        // Point (2, 2) inside the panel, mapped into dialog coordinates to index the grabbed
        // image.
        const QPoint p = panel->mapTo(dialog.get(), QPoint(2, 2));
        QCOMPARE(image.pixelColor(p), QColor(0, 0, 0xFF));
    }
};

int main(int argc, char **argv)
{
    // Builds the kit's own application object in place of the one QTEST_MAIN would make, then runs
    // every test slot with the command-line arguments.
    TApplication app(argc, argv);
    tst_SegmentExamples test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_segmentexamples.moc"
