// Editors that apply their text on Enter: what reaches the setter, what the
// user is told, and where the key goes.

#include "configurator_kit/Application.h"
#include "configurator_kit/EnterEdit.h"
#include "tests/LocaleScope.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// A setter's owner.
class Target : public QObject
{
    Q_OBJECT

public:
    QList<int> values;
    void SetValue(int value) { values << value; }
};

class tst_EnterEdit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_messages.clear();
        TApplication::SetMessageHook([this](const QString &message) { m_messages << message; });
    }
    void cleanup() { TApplication::SetMessageHook({}); }

    void typedText_data();
    void typedText();
    void typingAloneChangesNothing();
    void badTextIgnored();
    void editableComboBox();
    void setterOwnerGone();

private:
    QStringList m_messages;
};

// text typed, key pressed, values set, message shown
void tst_EnterEdit::typedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<float>>("applied");
    QTest::addColumn<QString>("message");

    const int ret = Qt::Key_Return;
    QTest::newRow("number") << "2.5" << ret << QList<float>{2.5f} << QString();
    QTest::newRow("keypad Enter") << "-1" << int(Qt::Key_Enter) << QList<float>{-1.0f} << QString();
    QTest::newRow("blanks around") << " 3 " << ret << QList<float>{3.0f} << QString();
    QTest::newRow("letters") << "abc" << ret << QList<float>{} << "\"abc\" is an invalid float";
    QTest::newRow("empty") << "" << ret << QList<float>{} << "\"\" is an invalid float";
    QTest::newRow("beyond single") << "1e39" << ret << QList<float>{} << "\"1e39\" is an invalid float";
    QTest::newRow("nan") << "nan" << ret << QList<float>{} << "\"nan\" is an invalid float";
}

// Enter hands the converted text to the setter and goes no further; text that
// does not convert is reported, sets nothing, and the key goes on.
void tst_EnterEdit::typedText()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QList<float>, applied);
    QFETCH(QString, message);
    const LocaleScope c(QLocale::c());

    QLineEdit edit;
    QList<float> values;
    Kit::ApplyOnEnter<float>(&edit, Kit::StrToSingle, [&values](float value) { values << value; });
    QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key(key));

    QCOMPARE(values, applied);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(returnPressed.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(edit.text(), text);
}

void tst_EnterEdit::typingAloneChangesNothing()
{
    QLineEdit edit;
    Target target;
    Kit::ApplyOnEnter(&edit, Kit::StrToInt, &target, &Target::SetValue);
    QTest::keyClicks(&edit, QStringLiteral("12x"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Tab);
    QVERIFY(target.values.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(target.values, QList<int>{12});
    QVERIFY(m_messages.isEmpty());
}

// Text that does not convert may also be ignored without a word; the key then
// goes no further either.
void tst_EnterEdit::badTextIgnored()
{
    QLineEdit edit;
    Target target;
    Kit::ApplyOnEnter(&edit, Kit::StrToInt, &target, &Target::SetValue, Kit::TBadText::Ignore);
    QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit, QStringLiteral("1.5"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(target.values.isEmpty());
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(returnPressed.size(), 0);
    edit.setText(QStringLiteral("7"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(target.values, QList<int>{7});
}

void tst_EnterEdit::editableComboBox()
{
    QComboBox box;
    box.setEditable(true);
    QStringList texts;
    Kit::ApplyOnEnter<QString>(&box, Kit::AsText, [&texts](const QString &text) { texts << text; });
    QTest::keyClicks(box.lineEdit(), QStringLiteral("88:88"));
    QVERIFY(texts.isEmpty());
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    QCOMPARE(texts, QStringList{QStringLiteral("88:88")});
    QCOMPARE(box.count(), 0); // the key went no further: the box added no item
}

// Once the setter's owner is gone, Enter sets nothing.
void tst_EnterEdit::setterOwnerGone()
{
    QLineEdit edit;
    auto *target = new Target;
    Kit::ApplyOnEnter(&edit, Kit::StrToInt, target, &Target::SetValue);
    delete target;
    edit.setText(QStringLiteral("5"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QVERIFY(m_messages.isEmpty());
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    tst_EnterEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enteredit.moc"
