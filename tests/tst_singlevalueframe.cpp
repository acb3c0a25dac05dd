/*
 * Tests the single-value frame, a float editor with up, down and default buttons and a line edit
 * that Return commits. A Fixture builds a frame and records, in order, every value the change
 * callback reports and every message sent through the application's message hook, and it types
 * text the way a user would. Each test checks three things after an action: the value the frame
 * holds, the text the edit shows, and how many notifications fired. Rejected texts must raise
 * exactly one message and leave the value alone. main creates a TApplication rather than a plain
 * QApplication, so the frame runs under the kit's application class.
 */
#include "segment_display_configurator/SingleValueFrm.h"

#include "configurator_kit/Application.h"
#include "tests/LocaleScope.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using SegmentDisplayConfigurator::TSingleValueFrame;

class tst_SingleValueFrame : public QObject
{
    Q_OBJECT

private:
    // Members initialise in declaration order, so frame is fully built before edit looks up its
    // child; swapping the two would search a frame that does not exist yet.
    struct Fixture
    {
        TSingleValueFrame frame;
        QLineEdit *edit = frame.findChild<QLineEdit *>(QStringLiteral("EditValue"));
        QList<float> notified;
        QStringList messages;

        Fixture(float value, float step, float defaultValue)
        {
            // The hook goes in before Setup so that any message raised while setting up is
            // recorded too.
            TApplication::SetMessageHook([this](const QString &m) { messages << m; });
            frame.Setup(value, step, defaultValue, [this](TSingleValueFrame *f) { notified << f->Value(); });
        }
        // Clears the hook so it no longer calls into a fixture that has been destroyed.
        ~Fixture() { TApplication::SetMessageHook({}); }

        void click(const char *name)
        {
            QTest::mouseClick(frame.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        }
        void type(const QString &text)
        {
            // A long text is put in at once and only its last keys are
            // typed: ten thousand key presses take seconds and test nothing
            // more.
            constexpr qsizetype LastKeys = 3;
            edit->clear();
            QString keys = text;
            // Example: the 10001-character "long" row exceeds 12, so 9998 characters are set
            // directly and only "99x" is typed; short rows such as "2.5" are typed in full.
            if (text.size() > 4 * LastKeys) {
                edit->setText(text.chopped(LastKeys));
                keys = text.right(LastKeys);
            }
            QTest::keyClicks(edit, keys);
            // Return commits the text; without it the frame's value would not change, as
            // otherKeysPassThrough shows.
            QTest::keyClick(edit, Qt::Key_Return);
        }
    };

private slots:
    void setupShowsValueAndTellsNobody()
    {
        TSingleValueFrame frame;
        // Before Setup the edit holds its initial text, which equals its object name.
        QCOMPARE(frame.findChild<QLineEdit *>(QStringLiteral("EditValue"))->text(), QStringLiteral("EditValue"));
        int calls = 0;
        frame.Setup(1.8f, 0.1f, 1.8f, [&calls](TSingleValueFrame *) { ++calls; });
        QCOMPARE(frame.Value(), 1.8f);
        // The "%.4f" format shows four decimals, so 1.8 appears as "1.8000", and Setup itself
        // raises no notification.
        QCOMPARE(frame.findChild<QLineEdit *>(QStringLiteral("EditValue"))->text(), QStringLiteral("1.8000"));
        QCOMPARE(calls, 0);
        QCOMPARE(frame.ValueFormat(), QStringLiteral("%.4f"));
        // A value equal to the current one is ignored.
        frame.SetValue(1.8f);
        QCOMPARE(calls, 0);
        frame.SetValue(2.0f);
        QCOMPARE(calls, 1);
    }

    void buttons()
    {
        Fixture f(0.125f, 0.01f, 0.125f);
        float expected = 0.125f;
        // The step is added in float one addition at a time, so rounding matches ten repeated
        // float additions rather than a single 0.125 + 0.1; rounded to four decimals the result
        // shows as "0.2250".
        for (int i = 0; i < 10; ++i) {
            f.click("ButtonUp");
            expected = expected + 0.01f;
        }
        QCOMPARE(f.frame.Value(), expected);
        QCOMPARE(f.edit->text(), QStringLiteral("0.2250"));
        QCOMPARE(f.notified.size(), 10);
        f.click("ButtonDefault");
        QCOMPARE(f.frame.Value(), 0.125f);
        f.click("ButtonDown");
        QCOMPARE(f.frame.Value(), 0.125f - 0.01f);
    }

    void minusAtZeroRewritesAndNotifies()
    {
        Fixture f(0.0f, 0.1f, 0.0f);
        f.edit->setText(QStringLiteral("junk"));
        // At 0 the Down button keeps the value at 0, yet it still replaces "junk" with the
        // formatted value and notifies once.
        f.click("ButtonDown");
        QCOMPARE(f.frame.Value(), 0.0f);
        QCOMPARE(f.edit->text(), QStringLiteral("0.0000"));
        QCOMPARE(f.notified, QList<float>{0.0f});
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("notifications");
        QTest::newRow("new value") << "2.5" << 2.5f << "2.5000" << 1;
        // The typed -5 is clamped to 0; that is a change from 1.8, so one notification fires.
        QTest::newRow("negative gives 0") << "-5" << 0.0f << "0.0000" << 1;
        // The typed value equals the current one, so there is no notification and the typed text
        // is not reformatted.
        QTest::newRow("same value, shorter") << "1.8" << 1.8f << "1.8" << 0;
        QTest::newRow("blanks around") << " 3 " << 3.0f << "3.0000" << 1;
        // 1e30 is shown with every digit of the nearest float, followed by four decimals.
        QTest::newRow("large") << "1e30" << 1e30f << "1000000015047466219876688855040.0000" << 1;
    }
    void typedValues()
    {
        QFETCH(QString, typed);
        Fixture f(1.8f, 0.1f, 1.8f);
        f.type(typed);
        QTEST(f.frame.Value(), "value");
        QTEST(f.edit->text(), "shown");
        QTEST(int(f.notified.size()), "notifications");
        QVERIFY(f.messages.isEmpty());
    }

    void badText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        // 1e400 overflows a double, while 1e39 fits a double but not a float; both rows must be
        // rejected.
        QTest::newRow("beyond double") << "1e400";
        QTest::newRow("beyond single") << "1e39";
        QTest::newRow("comma in C locale") << "1,5";
        QTest::newRow("long") << QString(10000, u'9') + u'x';
    }
    void badText()
    {
        QFETCH(QString, typed);
        Fixture f(1.8f, 0.1f, 1.8f);
        f.type(typed);
        // The message quotes the whole typed text; the rejected text stays in the edit, and the
        // value keeps 1.8.
        QCOMPARE(f.messages, QStringList{u'"' + typed + QStringLiteral("\" is an invalid float")});
        QCOMPARE(f.frame.Value(), 1.8f);
        QCOMPARE(f.edit->text(), typed);
        QVERIFY(f.notified.isEmpty());
    }

    void decimalCommaLocale()
    {
        // The German locale holds for this test only; it switches both the shown and the parsed
        // decimal separator to a comma, whereas "1,5" is rejected in the C locale.
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        Fixture f(1.8f, 0.1f, 1.8f);
        QCOMPARE(f.edit->text(), QStringLiteral("1,8000"));
        f.type(QStringLiteral("2,5"));
        QCOMPARE(f.frame.Value(), 2.5f);
        QCOMPARE(f.edit->text(), QStringLiteral("2,5000"));
    }

    void otherKeysPassThrough()
    {
        Fixture f(1.8f, 0.1f, 1.8f);
        // Without Return the key is appended at the cursor, at the end of the text, and nothing is
        // parsed.
        QTest::keyClicks(f.edit, QStringLiteral("7"));
        QCOMPARE(f.frame.Value(), 1.8f);
        QCOMPARE(f.edit->text(), QStringLiteral("1.80007"));
        QVERIFY(f.notified.isEmpty());
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_SingleValueFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singlevalueframe.moc"
