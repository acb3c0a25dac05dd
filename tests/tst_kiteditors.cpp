/*
 * Tests the configurator kit's editor helpers: how TColorDialog reads custom colour lines, and its
 * Execute, both through a static hook and through the real QColorDialog, and Kit::OnKeyDown on a
 * line edit and on an editable combo box, including a handler that reports an error through
 * TApplication. The execute hook and the message hook are static and shared by every test, so
 * cleanup() clears both after each one. main creates a TApplication, instead of the QApplication
 * that QTEST_MAIN would create, and then runs the tests.
 */
#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/KeyDown.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_KitEditors : public QObject
{
    Q_OBJECT

private slots:
    // A failing test must not leave its hooks to the tests after it.
    void cleanup()
    {
        TColorDialog::SetExecuteHook({});
        TApplication::SetMessageHook({});
    }

    // Lines have the form "ColorX=hex", where the letter A to T gives index 0 to 19. CustomColor
    // returns -1 where no valid line gives the index a colour.
    void customColorLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("color");
        QTest::newRow("standard A") << TColorDialog::StandardCustomColors() << 0 << qint64(0x000000);
        QTest::newRow("standard J") << TColorDialog::StandardCustomColors() << 9 << qint64(0x0000FF);
        QTest::newRow("standard T") << TColorDialog::StandardCustomColors() << 19 << qint64(0xA4A0A0);
        // A later valid line for the same letter replaces an earlier one, while a later invalid
        // one leaves it in place.
        QTest::newRow("later line wins") << QStringList{QStringLiteral("ColorB=000001"),
                                                        QStringLiteral("ColorB=ABCDEF")}
                                         << 1 << qint64(0xABCDEF);
        QTest::newRow("bad later line is ignored")
            << QStringList{QStringLiteral("ColorB=000001"), QStringLiteral("ColorB=xyz")} << 1 << qint64(1);
        QTest::newRow("missing") << QStringList{QStringLiteral("ColorA=000001")} << 2 << qint64(-1);
        QTest::newRow("no equals sign") << QStringList{QStringLiteral("ColorC")} << 2 << qint64(-1);
        // Index 20 has no letter, so even the full standard list gives -1.
        QTest::newRow("out of range letter") << TColorDialog::StandardCustomColors() << 20 << qint64(-1);
        // Eight hex digits are accepted and only the low 24 bits are kept; nine digits are
        // refused.
        QTest::newRow("24 bits kept") << QStringList{QStringLiteral("ColorA=FF123456")} << 0 << qint64(0x123456);
        QTest::newRow("too long") << QStringList{QStringLiteral("ColorA=1FF123456")} << 0 << qint64(-1);
    }
    void customColorLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, index);
        TColorDialog dialog;
        dialog.SetCustomColors(lines);
        QTEST(dialog.CustomColor(index), "color");
    }

    void standardCustomColors()
    {
        const QStringList lines = TColorDialog::StandardCustomColors();
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines.first(), QStringLiteral("ColorA=000000"));
        // Index 16 is Q, the first letter after A to P.
        QCOMPARE(lines[16], QStringLiteral("ColorQ=C0DCC0"));
        QCOMPARE(lines.last(), QStringLiteral("ColorT=A4A0A0"));
    }

    void executeHook()
    {
        TColorDialog dialog;
        dialog.SetColor(0x112233);
        TGraphicsColor seen = 0;
        // Execute calls the hook. The hook sees the colour set before, may change it, and its
        // return value becomes Execute's result.
        TColorDialog::SetExecuteHook([&seen](TColorDialog &d) {
            seen = d.Color();
            d.SetColor(0x445566);
            return true;
        });
        QVERIFY(dialog.Execute());
        QCOMPARE(seen, 0x112233u);
        QCOMPARE(dialog.Color(), 0x445566u);
    }

    void realDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void realDialog()
    {
        // The real QColorDialog, accepted or cancelled from a timer once it
        // is open. Custom colours A to P fill Qt's sixteen custom slots; Q to
        // T borrow the last column of Qt's basic colours (slots 42 to 47)
        // while the dialog is open, and Qt's own colours are back after it.
        QFETCH(bool, accept);
        // QColorDialog has 48 standard colour slots. They are read before and after, so the
        // borrowing of slots 42 to 47 can be checked as undone.
        constexpr int BasicColors = 48, FirstBorrowed = 42;
        QList<QColor> basicBefore;
        for (int i = 0; i < BasicColors; ++i)
            basicBefore << QColorDialog::standardColor(i);

        TColorDialog dialog;
        dialog.SetColor(0x112233);
        QStringList lines = TColorDialog::StandardCustomColors();
        // Appended after the standard lines, these override B and Q to T, because a later line
        // wins.
        lines << QStringLiteral("ColorB=0000FE") << QStringLiteral("ColorQ=010203") << QStringLiteral("ColorR=040506")
              << QStringLiteral("ColorS=070809") << QStringLiteral("ColorT=0A0B0C");
        dialog.SetCustomColors(lines);

        QColor shownColor;
        QList<QColor> shownCustom, shownBorrowed;
        // Execute blocks in the dialog's own event loop. So a timer checks every 5 ms until the
        // QColorDialog is the visible modal widget, then records what it shows and closes it.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *open = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!open || !open->isVisible())
                return;
            // The timer is stopped first, so ticks while the dialog closes do not record a second
            // time.
            poll.stop();
            shownColor = open->currentColor();
            for (int i = 0; i < 2; ++i)
                shownCustom << QColorDialog::customColor(i);
            for (int i = 0; i < 4; ++i)
                shownBorrowed << QColorDialog::standardColor(FirstBorrowed + i);
            open->setCurrentColor(QColor(0x65, 0x43, 0x21));
            if (accept)
                open->accept();
            else
                open->reject();
        });
        poll.start();

        QCOMPARE(dialog.Execute(), accept);
        // 0x112233 is shown with red 0x33 and blue 0x11: the low byte of a TGraphicsColor is red.
        QCOMPARE(shownColor, QColor(0x33, 0x22, 0x11));
        QCOMPARE(shownCustom, (QList<QColor>{QColor(0, 0, 0), QColor(0xFE, 0, 0)}));
        // Q to T fill the borrowed slots in order; 010203 appears as QColor(3, 2, 1) by the same
        // byte order.
        QCOMPARE(shownBorrowed, (QList<QColor>{QColor(3, 2, 1), QColor(6, 5, 4), QColor(9, 8, 7), QColor(12, 11, 10)}));
        // Accepting takes the colour set in the timer, red 0x65, green 0x43, blue 0x21, stored as
        // 0x214365; cancelling keeps 0x112233.
        QCOMPARE(dialog.Color(), accept ? 0x214365u : 0x112233u);
        // Qt's basic colours are its own again.
        QList<QColor> basicAfter;
        for (int i = 0; i < BasicColors; ++i)
            basicAfter << QColorDialog::standardColor(i);
        QCOMPARE(basicAfter, basicBefore);
    }

    void keyDown()
    {
        QLineEdit edit;
        QList<int> keys;
        QObject *sender = nullptr;
        // The handler gets each key as an int it may change. Return and Enter both arrive as
        // Kit::VK_RETURN, and setting the key to 0 keeps it from the widget.
        Kit::OnKeyDown(&edit, [&](QObject *s, int &key) {
            sender = s;
            keys << key;
            if (key == Kit::VK_RETURN)
                key = 0;
        });
        QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
        QTest::keyClicks(&edit, QStringLiteral("a"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Enter);
        QCOMPARE(keys, (QList<int>{Qt::Key_A, Kit::VK_RETURN, Kit::VK_RETURN}));
        QCOMPARE(sender, &edit);
        QCOMPARE(edit.text(), QStringLiteral("a")); // other keys go on
        QCOMPARE(returnPressed.size(), 0);          // Enter was swallowed
    }

    void keyDownInEditableComboBox()
    {
        QComboBox box;
        box.setEditable(true);
        QObject *sender = nullptr;
        Kit::OnKeyDown(&box, [&](QObject *s, int &key) {
            if (key == Kit::VK_RETURN) {
                sender = s;
                key = 0;
            }
        });
        // The key goes to the combo box's inner line edit, yet the handler reports the combo box
        // as sender.
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(sender, &box);
    }

    void keyDownError()
    {
        QStringList messages;
        // The hook collects what ShowException reports, so the test can read the message.
        TApplication::SetMessageHook([&messages](const QString &m) { messages << m; });
        QLineEdit edit;
        // A handler that fails reports its error and leaves the key.
        Kit::OnKeyDown(&edit, [](QObject *, int &key) {
            if (key == Kit::VK_RETURN)
                TApplication::ShowException(QStringLiteral("\"x\" is an invalid integer"));
        });
        QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(messages, QStringList{QStringLiteral("\"x\" is an invalid integer")});
        // The handler left the key unchanged, so the line edit still emitted returnPressed.
        QCOMPARE(returnPressed.size(), 1); // the key went on
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_KitEditors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kiteditors.moc"
