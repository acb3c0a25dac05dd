// Code templates and the code pane the programs show them in.

#include "configurator_kit/Snippet.h"

#include <QPlainTextEdit>
#include <QTest>

class tst_Snippet : public QObject
{
    Q_OBJECT

private slots:
    void replaceFirst_data();
    void replaceFirst();
    void fillTemplate();
    void codePane();
};

// The rows pin down the rules: only the first, case-sensitive match is replaced; a missing
// placeholder leaves the text unchanged; and the inserted value is not scanned again, so "%A%"
// replaced by "%A%%A%" stays exactly "%A%%A%".
void tst_Snippet::replaceFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("once") << "a := %A%;"
                          << "%A%"
                          << "12"
                          << "a := 12;";
    QTest::newRow("first of two") << "%A% %A%"
                                  << "%A%"
                                  << "x"
                                  << "x %A%";
    QTest::newRow("case-sensitive") << "%a% %A%"
                                    << "%A%"
                                    << "x"
                                    << "%a% x";
    QTest::newRow("missing") << "nothing here"
                             << "%A%"
                             << "x"
                             << "nothing here";
    QTest::newRow("empty value") << "[%A%]"
                                 << "%A%"
                                 << ""
                                 << "[]";
    QTest::newRow("value with a placeholder") << "%A%"
                                              << "%A%"
                                              << "%A%%A%"
                                              << "%A%%A%";
}

void tst_Snippet::replaceFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(QString, value);
    // ReplaceFirst edits text in place; the changed text is then compared with the expected
    // column.
    Kit::ReplaceFirst(text, placeholder, value);
    QTEST(text, "expected");
}

// The placeholders are replaced in the order given, each at its first
// occurrence: a value may even bring a placeholder that comes later.
void tst_Snippet::fillTemplate()
{
    // Trace: %B% is replaced first, and its only occurrence gives "B := true"; %A% is then
    // replaced by "%B%", which stays literal because %B% has already been handled. An empty list
    // leaves the template as it is.
    const QString code = Kit::FillTemplate(QStringLiteral("with X do begin\r\n  A := %A%;\r\n  B := %B%;\r\nend;\r\n"),
                                           {{u"%B%", QStringLiteral("true")}, {u"%A%", QStringLiteral("%B%")}});
    QCOMPARE(code, QStringLiteral("with X do begin\r\n  A := %B%;\r\n  B := true;\r\nend;\r\n"));
    QCOMPARE(Kit::FillTemplate(QStringLiteral("%A%"), {}), QStringLiteral("%A%"));
}

void tst_Snippet::codePane()
{
    QPlainTextEdit pane;
    Kit::SetUpCodePane(&pane);
    QVERIFY(pane.isReadOnly());
    QCOMPARE(pane.lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(pane.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(pane.font().pixelSize(), 16);
    QVERIFY(pane.font().fixedPitch());
    // ShowCode turns each CRLF into a plain newline; the trailing newline leaves an empty third
    // block, so blockCount is 3.
    Kit::ShowCode(&pane, QStringLiteral("a;\r\nb;\r\n"));
    QCOMPARE(pane.toPlainText(), QStringLiteral("a;\nb;\n"));
    QCOMPARE(pane.document()->blockCount(), 3);
}

QTEST_MAIN(tst_Snippet)
#include "tst_snippet.moc"
