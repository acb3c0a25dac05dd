#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/KeyDown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class tst_KitEditors : public QObject
{
    Q_OBJECT

private slots:
    void customColorLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("color");
        QTest::newRow("standard A") << TColorDialog::StandardCustomColors() << 0 << qint64(0x000000);
        QTest::newRow("standard J") << TColorDialog::StandardCustomColors() << 9 << qint64(0x0000FF);
        QTest::newRow("standard T") << TColorDialog::StandardCustomColors() << 19 << qint64(0xA4A0A0);
        QTest::newRow("later line wins")
            << QStringList{QStringLiteral("ColorB=000001"), QStringLiteral("ColorB=ABCDEF")} << 1 << qint64(0xABCDEF);
        QTest::newRow("bad later line is ignored")
            << QStringList{QStringLiteral("ColorB=000001"), QStringLiteral("ColorB=xyz")} << 1 << qint64(1);
        QTest::newRow("missing") << QStringList{QStringLiteral("ColorA=000001")} << 2 << qint64(-1);
        QTest::newRow("no equals sign") << QStringList{QStringLiteral("ColorC")} << 2 << qint64(-1);
        QTest::newRow("out of range letter") << TColorDialog::StandardCustomColors() << 20 << qint64(-1);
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
        QCOMPARE(lines[16], QStringLiteral("ColorQ=C0DCC0"));
        QCOMPARE(lines.last(), QStringLiteral("ColorT=A4A0A0"));
    }

    void executeHook()
    {
        TColorDialog dialog;
        dialog.SetColor(0x112233);
        TGraphicsColor seen = 0;
        TColorDialog::SetExecuteHook([&seen](TColorDialog &d) {
            seen = d.Color();
            d.SetColor(0x445566);
            return true;
        });
        QVERIFY(dialog.Execute());
        QCOMPARE(seen, 0x112233u);
        QCOMPARE(dialog.Color(), 0x445566u);
        TColorDialog::SetExecuteHook({});
    }

    void keyDown()
    {
        QLineEdit edit;
        QList<int> keys;
        QObject *sender = nullptr;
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
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(sender, &box);
    }

    void keyDownError()
    {
        QStringList messages;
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
        QCOMPARE(returnPressed.size(), 1); // the key went on
        TApplication::SetMessageHook({});
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_KitEditors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kiteditors.moc"
