// The C++ code snippets of the segment display and LED meter programs, and
// the switch between them and the Pascal ones in the code pane.

#include "configurator_kit/Application.h"
#include "configurator_kit/CodeLanguageSwitch.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/Program.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/Program.h"
#include "tests/LocaleScope.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <limits>

using SegmentSetup = std::function<void(TSegmentDisplay *)>;
using MeterSetup = std::function<void(TLedMeter *)>;
// Declaring the setup types as metatypes lets the lambdas travel as columns of a Qt Test data
// table.
Q_DECLARE_METATYPE(SegmentSetup)
Q_DECLARE_METATYPE(MeterSetup)

namespace {

// These constants fill the rows for non-finite settings.
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// This is the exact text for a new TSegmentDisplay: CRLF line ends, one outer brace block, and
// Design fetched once. It is split into expected lines for the defaults row and compared whole
// under a German locale.
const QString DefaultSegmentSnippet =
    QStringLiteral("{\r\n"
                   "  TDesign *Design = SegmentDisplay->Design();\r\n"
                   "  SegmentDisplay->SetPadding(4);\r\n"
                   "  SegmentDisplay->SetGapRatio(0.0f);\r\n"
                   "  SegmentDisplay->SetAlignment(TSegmentDisplay::taRightJustify);\r\n"
                   "  Design->SetModuleRatio(1.8f);\r\n"
                   "  Design->SetSegmentRatio(0.125f);\r\n"
                   "  Design->SetSlitRatio(0.015f);\r\n"
                   "  Design->SetTiltRatio(0.15f);\r\n"
                   "  Design->SetEdgeRatio(0.125f);\r\n"
                   "  Design->SetDarkVisible(true);\r\n"
                   "  Design->SetInnerGlow(false);\r\n"
                   "  Design->SetStyle(TDesign::ssClassic);\r\n"
                   "  // Colours are $BBGGRR values: 0x00BBGGRR, red in the low byte.\r\n"
                   "  Design->SetBackgroundColor(0x000000);\r\n"
                   "  Design->SetBrightColor(0x0000FF);\r\n"
                   "  Design->SetDarkColor(0x000040);\r\n"
                   "}\r\n");

// This is the exact text for a new TLedMeter with its three default colour nodes. Each node sits
// in its own if-block, so a null result from Add() skips that node's setters.
const QString DefaultMeterSnippet =
    QStringLiteral("{\r\n"
                   "  LedMeter->SetBarCount(1);\r\n"
                   "  LedMeter->SetMinLevel(0.0f);\r\n"
                   "  LedMeter->SetSegmentSize(8);\r\n"
                   "  LedMeter->SetGapSize(2);\r\n"
                   "  LedMeter->SetStyle(TLedMeter::lsNormal);\r\n"
                   "  LedMeter->SetOrientation(TLedMeter::loVertical);\r\n"
                   "  LedMeter->SetAutoZero(false);\r\n"
                   "  LedMeter->SetAutoZeroInterval(50);\r\n"
                   "  // Colours are $BBGGRR values: 0x00BBGGRR, red in the low byte.\r\n"
                   "  TColorNodeCollection *ColorNodes = LedMeter->ColorNodes();\r\n"
                   "  ColorNodes->Clear();\r\n"
                   "  if (TColorNode *Node = ColorNodes->Add()) {\r\n"
                   "    Node->SetOnColor(0x91FF96);\r\n"
                   "    Node->SetOffColor(0x1E3019);\r\n"
                   "    Node->SetLevel(0.5f);\r\n"
                   "  }\r\n"
                   "  if (TColorNode *Node = ColorNodes->Add()) {\r\n"
                   "    Node->SetOnColor(0x0FE4F0);\r\n"
                   "    Node->SetOffColor(0x002040);\r\n"
                   "    Node->SetLevel(0.75f);\r\n"
                   "  }\r\n"
                   "  if (TColorNode *Node = ColorNodes->Add()) {\r\n"
                   "    Node->SetOnColor(0x0000FF);\r\n"
                   "    Node->SetOffColor(0x000040);\r\n"
                   "    Node->SetLevel(1.0f);\r\n"
                   "  }\r\n"
                   "}\r\n");

// The snippet's lines without their line ends; every line must have one.
QStringList linesOf(const QString &code)
{
    // A placeholder line makes the caller's isOneBlock and contains checks fail, and the
    // placeholder shows in the failure message.
    if (!code.endsWith(QStringLiteral("\r\n")))
        return {QStringLiteral("<no line end at the end>")};
    // chopped(2) removes the final CRLF, so the split does not yield a trailing empty line.
    QStringList lines = code.chopped(2).split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        // Any CR or LF left after splitting on CRLF stands alone and is rejected.
        if (line.contains(u'\r') || line.contains(u'\n'))
            return {QStringLiteral("<a lone CR or LF>")};
    }
    return lines;
}

// One block: "{" first, "}" last, braces balanced line by line.
bool isOneBlock(const QStringList &lines)
{
    if (lines.isEmpty() || lines.first() != u"{" || lines.last() != u"}")
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        depth += lines[i].count(u'{') - lines[i].count(u'}');
        // Reaching depth zero before the last line means the block closed early. For example,
        // "{","}","{","}" fails at the second line.
        if (depth < 0 || (depth == 0 && i + 1 < lines.size()))
            return false;
    }
    return depth == 0;
}

template<class T>
T *child(QWidget *window, const char *name)
{
    // qFatal aborts the whole run when a name is missing, so callers never get a null widget.
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

void pressEnter(QLineEdit *edit, const QString &text)
{
    // The text is set first and Return is sent afterwards. segmentDialogSwitch relies on this to
    // change the display's padding.
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// The data-driven pairs build snippets from bare controls. The dialog slots create the program's
// forms and drive the language radios and the Copy button.
class tst_CppSnippet : public QObject
{
    Q_OBJECT

private slots:
    void segmentDisplay_data();
    void segmentDisplay();
    void segmentDisplayColorSets();
    void segmentDisplayIgnoresModulesAndText();
    void ledMeter_data();
    void ledMeter();
    void ledMeterNodeBlocks();
    void cppUnderADecimalComma();
    void segmentDialogSwitch();
    void ledMeterDialogSwitch();
    void switchByKeyboard_data();
    void switchByKeyboard();
};

void tst_CppSnippet::segmentDisplay_data()
{
    QTest::addColumn<SegmentSetup>("setup");
    // Only the listed lines are required. The other lines are checked through the line count and
    // the one-call-per-setter rule in segmentDisplay.
    QTest::addColumn<QStringList>("expected"); // lines the snippet holds
    // For the defaults row, every line of the default snippet must appear.
    QTest::newRow("defaults") << SegmentSetup([](TSegmentDisplay *) {}) << linesOf(DefaultSegmentSnippet);
    QTest::newRow("style block") << SegmentSetup([](TSegmentDisplay *d) { d->Design()->SetStyle(TDesign::ssBlock); })
                                 << QStringList{"  Design->SetStyle(TDesign::ssBlock);"};
    QTest::newRow("style 80th") << SegmentSetup([](TSegmentDisplay *d) { d->Design()->SetStyle(TDesign::ss80th); })
                                << QStringList{"  Design->SetStyle(TDesign::ss80th);"};
    QTest::newRow("left") << SegmentSetup([](TSegmentDisplay *d) { d->SetAlignment(TSegmentDisplay::taLeftJustify); })
                          << QStringList{"  SegmentDisplay->SetAlignment(TSegmentDisplay::taLeftJustify);"};
    QTest::newRow("centre") << SegmentSetup([](TSegmentDisplay *d) { d->SetAlignment(TSegmentDisplay::taCenter); })
                            << QStringList{"  SegmentDisplay->SetAlignment(TSegmentDisplay::taCenter);"};
    QTest::newRow("negative padding") << SegmentSetup([](TSegmentDisplay *d) { d->SetPadding(-3); })
                                      << QStringList{"  SegmentDisplay->SetPadding(-3);"};
    QTest::newRow("lowest padding") << SegmentSetup([](TSegmentDisplay *d) {
        // The lowest padding must use CppInt's numeric_limits form.
        d->SetPadding(std::numeric_limits<int>::min());
    }) << QStringList{"  SegmentDisplay->SetPadding(std::numeric_limits<int>::min());"};
    QTest::newRow("every digit") << SegmentSetup([](TSegmentDisplay *d) {
        d->SetGapRatio(0.1f);
        d->Design()->SetModuleRatio(1.0f / 3.0f);
        // -0.0f must keep its sign bit in the text.
        d->Design()->SetTiltRatio(-0.0f);
    })
                                 << QStringList{"  SegmentDisplay->SetGapRatio(0.1f);",
                                                "  Design->SetModuleRatio(0.33333334f);",
                                                "  Design->SetTiltRatio(-0.0f);"};
    QTest::newRow("non-finite") << SegmentSetup([](TSegmentDisplay *d) {
        d->SetGapRatio(Inf);
        d->Design()->SetTiltRatio(-Inf);
        d->Design()->SetEdgeRatio(NaN);
    })
                                << QStringList{"  SegmentDisplay->SetGapRatio(std::numeric_limits<float>::infinity());",
                                               "  Design->SetTiltRatio(-std::numeric_limits<float>::infinity());",
                                               "  Design->SetEdgeRatio(std::numeric_limits<float>::quiet_NaN());"};
    QTest::newRow("flags") << SegmentSetup([](TSegmentDisplay *d) {
        d->Design()->SetDarkVisible(false);
        d->Design()->SetInnerGlow(true);
    }) << QStringList{"  Design->SetDarkVisible(false);", "  Design->SetInnerGlow(true);"};
    // A system colour stays one: the snippet gives the same value, not the
    // colour it stands for today.
    QTest::newRow("system colour") << SegmentSetup([](TSegmentDisplay *d) {
        d->Design()->SetBackgroundColor(DisplayControls::clBtnFace);
    }) << QStringList{"  Design->SetBackgroundColor(0x8000000F);"};
}

void tst_CppSnippet::segmentDisplay()
{
    QFETCH(SegmentSetup, setup);
    QFETCH(QStringList, expected);
    TSegmentDisplay display;
    setup(&display);
    // The snippet is built from the display alone, with no dialog.
    const QString code = SegmentDisplayConfigurator::BuildCppSnippet(&display);
    const QStringList lines = linesOf(code);
    QVERIFY2(isOneBlock(lines), qPrintable(code));
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + code));
    // Every setting once, in the same number of lines whatever the values.
    QCOMPARE(lines.size(), linesOf(DefaultSegmentSnippet).size());
    // Each setter name followed by "(" must appear exactly once, so no setting is dropped or
    // repeated.
    for (const char *setter : {"SetPadding", "SetGapRatio", "SetAlignment", "SetModuleRatio", "SetSegmentRatio",
                               "SetSlitRatio", "SetTiltRatio", "SetEdgeRatio", "SetDarkVisible", "SetInnerGlow",
                               "SetStyle", "SetBackgroundColor", "SetBrightColor", "SetDarkColor"})
        QCOMPARE(code.count(QLatin1String(setter) + u'('), 1);
}

// Every colour set of the program, in the same hexadecimal form as the
// Pascal snippet's (0x for $).
void tst_CppSnippet::segmentDisplayColorSets()
{
    // Each entry of ColorSets gets a fresh display, so only its three colours differ from the
    // defaults.
    for (const TColorSet &set : ColorSets) {
        TSegmentDisplay display;
        TDesign *design = display.Design();
        design->SetBackgroundColor(set.BackgroundColor);
        design->SetBrightColor(set.BrightColor);
        design->SetDarkColor(set.DarkColor);
        const QStringList cpp = linesOf(SegmentDisplayConfigurator::BuildCppSnippet(&display));
        const QString pascal = SegmentDisplayConfigurator::BuildCodeSnippet(&display);
        // hex gives uppercase hex padded to six digits: 0x91FF96 becomes "91FF96" and 0x40 becomes
        // "000040".
        const auto hex = [](TGraphicsColor c) { return QString::number(c, 16).toUpper().rightJustified(6, u'0'); };
        const QStringList wanted = {
            QStringLiteral("  Design->SetBackgroundColor(0x%1);").arg(hex(set.BackgroundColor)),
            QStringLiteral("  Design->SetBrightColor(0x%1);").arg(hex(set.BrightColor)),
            QStringLiteral("  Design->SetDarkColor(0x%1);").arg(hex(set.DarkColor)),
        };
        for (const QString &line : wanted) {
            QVERIFY2(cpp.contains(line), qPrintable(line));
            // This builds the Pascal form from the C++ line. The section after "(0x" is
            // "000040);", chopped(2) leaves "000040", and the result is "$000040;".
            QVERIFY(pascal.contains(u'$' + line.section(QStringLiteral("(0x"), 1).chopped(2) + u';'));
        }
    }
}

void tst_CppSnippet::segmentDisplayIgnoresModulesAndText()
{
    TSegmentDisplay plain;
    TSegmentDisplay filled;
    filled.SetModules(QStringLiteral("8.:8 8"));
    filled.SetText("12:34");
    // Modules and text are not part of the snippet, so a filled display gives the same text as a
    // fresh one.
    QCOMPARE(SegmentDisplayConfigurator::BuildCppSnippet(&filled), SegmentDisplayConfigurator::BuildCppSnippet(&plain));
}

void tst_CppSnippet::ledMeter_data()
{
    QTest::addColumn<MeterSetup>("setup");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("defaults") << MeterSetup([](TLedMeter *) {}) << linesOf(DefaultMeterSnippet);
    QTest::newRow("bi-directional") << MeterSetup([](TLedMeter *m) {
        m->SetStyle(TLedMeter::lsBiDirectional);
    }) << QStringList{"  LedMeter->SetMinLevel(-1.0f);", "  LedMeter->SetStyle(TLedMeter::lsBiDirectional);"};
    QTest::newRow("horizontal") << MeterSetup([](TLedMeter *m) { m->SetOrientation(TLedMeter::loHorizontal); })
                                << QStringList{"  LedMeter->SetOrientation(TLedMeter::loHorizontal);"};
    QTest::newRow("auto-zero") << MeterSetup([](TLedMeter *m) {
        m->SetAutoZero(true);
        m->SetAutoZeroInterval(120);
    }) << QStringList{"  LedMeter->SetAutoZero(true);", "  LedMeter->SetAutoZeroInterval(120);"};
    QTest::newRow("sizes") << MeterSetup([](TLedMeter *m) {
        m->SetBarCount(5);
        m->SetSegmentSize(3);
        m->SetGapSize(-1);
        m->SetMinLevel(-2.5f);
    })
                           << QStringList{"  LedMeter->SetBarCount(5);", "  LedMeter->SetSegmentSize(3);",
                                          "  LedMeter->SetGapSize(-1);", "  LedMeter->SetMinLevel(-2.5f);"};
    // With the nodes cleared, only Clear() remains and no Add() blocks follow.
    QTest::newRow("no nodes") << MeterSetup([](TLedMeter *m) { m->ColorNodes()->Clear(); })
                              << QStringList{"  ColorNodes->Clear();"};
    QTest::newRow("non-finite") << MeterSetup([](TLedMeter *m) {
        m->SetMinLevel(-Inf);
        // Items(0) and Items(2) are the first and third of the three default nodes.
        m->ColorNodes()->Items(0)->SetLevel(NaN);
        m->ColorNodes()->Items(2)->SetLevel(Inf);
    })
                                << QStringList{"  LedMeter->SetMinLevel(-std::numeric_limits<float>::infinity());",
                                               "    Node->SetLevel(std::numeric_limits<float>::quiet_NaN());",
                                               "    Node->SetLevel(std::numeric_limits<float>::infinity());"};
    QTest::newRow("system colour") << MeterSetup([](TLedMeter *m) {
        m->ColorNodes()->Items(1)->SetOffColor(DisplayControls::clBtnFace);
    }) << QStringList{"    Node->SetOffColor(0x8000000F);"};
    // Peaks, clip and fall rate appear only where they differ from a new
    // meter's; the defaults row above has none of them.
    QTest::newRow("peaks and clip") << MeterSetup([](TLedMeter *m) {
        m->SetPeakHold(true);
        m->SetPeakHoldTime(0);
        m->SetClipLevel(0.95f);
        m->SetClipColor(0x00FFFF);
        m->SetClipResetOnClick(true);
        m->SetFallRate(20.0f);
    }) << QStringList{"  LedMeter->SetPeakHold(true);",         "  LedMeter->SetPeakHoldTime(0);",
                      "  LedMeter->SetClipLevel(0.95f);",       "  LedMeter->SetClipColor(0x00FFFF);",
                      "  LedMeter->SetClipResetOnClick(true);", "  LedMeter->SetFallRate(20.0f);"};
    QTest::newRow("clip level only") << MeterSetup([](TLedMeter *m) {
        // Even -Inf differs from a new meter's clip level, so it gets its own line.
        m->SetClipLevel(-Inf);
    }) << QStringList{"  LedMeter->SetClipLevel(-std::numeric_limits<float>::infinity());"};
}

void tst_CppSnippet::ledMeter()
{
    QFETCH(MeterSetup, setup);
    QFETCH(QStringList, expected);
    TLedMeter meter;
    setup(&meter);
    const QString code = LedMeterConfigurator::BuildCppSnippet(&meter);
    const QStringList lines = linesOf(code);
    QVERIFY2(isOneBlock(lines), qPrintable(code));
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + code));
    // Twelve lines and a closing brace around five lines per node, and one
    // line for each peak, clip or fall rate setting that is not a new meter's.
    static const QRegularExpression optional(
        QStringLiteral("^  LedMeter->Set(PeakHold|PeakHoldTime|ClipLevel|ClipColor|ClipResetOnClick|FallRate)\\("));
    // Optional lines are matched only at the outer two-space indent. Rows list every optional
    // setting they change, so both counts must agree.
    const int optionalLines = int(lines.filter(optional).size());
    QCOMPARE(optionalLines, int(expected.filter(optional).size()));
    // For the defaults this is 13 + 0 + 5 × 3 = 28, the line count of DefaultMeterSnippet.
    QCOMPARE(lines.size(), 13 + optionalLines + 5 * meter.ColorNodes()->Count());
    // There must be one Add() per node in the collection.
    QCOMPARE(code.count(QStringLiteral("ColorNodes->Add()")), meter.ColorNodes()->Count());
}

// Several nodes: one block each, in collection order, with every value.
void tst_CppSnippet::ledMeterNodeBlocks()
{
    TLedMeter meter;
    // The collection is cleared first, so the four nodes added below are the only ones.
    meter.ColorNodes()->Clear();
    const struct
    {
        TGraphicsColor on, off;
        float level;
        // levelText is the literal expected for each level. 0.30000001f is the same float as 0.3f,
        // so the shorter text is expected.
        const char *levelText;
    } nodes[] = {{0x000001, 0xABCDEF, -0.25f, "-0.25f"},
                 {0x123456, 0x000000, 0.1f, "0.1f"},
                 {0xFFFFFF, 0x0A0B0C, 0.30000001f, "0.3f"},
                 {0x00FF00, 0x004000, 2.0f, "2.0f"}};
    for (const auto &n : nodes) {
        TColorNode *node = meter.ColorNodes()->Add();
        node->SetOnColor(n.on);
        node->SetOffColor(n.off);
        node->SetLevel(n.level);
    }
    const QStringList lines = linesOf(LedMeterConfigurator::BuildCppSnippet(&meter));
    // indexOf returns -1 when the line is absent, which makes first 0; the QVERIFY below catches
    // that case.
    const qsizetype first = lines.indexOf(QStringLiteral("  ColorNodes->Clear();")) + 1;
    QVERIFY(first > 0);
    for (int i = 0; i < 4; ++i) {
        // Node i's five lines start 5 × i lines after Clear().
        const QStringList block = lines.mid(first + 5 * i, 5);
        const QStringList wanted = {
            QStringLiteral("  if (TColorNode *Node = ColorNodes->Add()) {"),
            QStringLiteral("    Node->SetOnColor(0x%1);")
                .arg(QString::number(nodes[i].on, 16).toUpper().rightJustified(6, u'0')),
            QStringLiteral("    Node->SetOffColor(0x%1);")
                .arg(QString::number(nodes[i].off, 16).toUpper().rightJustified(6, u'0')),
            QStringLiteral("    Node->SetLevel(%1);").arg(QLatin1String(nodes[i].levelText)),
            QStringLiteral("  }"),
        };
        QCOMPARE(block, wanted);
    }
    // Four blocks of five lines take 20 lines, so the line right after them must be the closing
    // brace.
    QCOMPARE(lines.at(first + 20), QStringLiteral("}"));
}

// The C++ text, like the Pascal one, is the same under every locale.
void tst_CppSnippet::cppUnderADecimalComma()
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    TLedMeter meter;
    meter.SetMinLevel(-2.5f);
    QVERIFY(LedMeterConfigurator::BuildCppSnippet(&meter).contains(QStringLiteral("SetMinLevel(-2.5f);")));
    TSegmentDisplay display;
    // Comparing the whole text with the constant shows that no comma crept into any float under
    // the German locale.
    QCOMPARE(SegmentDisplayConfigurator::BuildCppSnippet(&display), DefaultSegmentSnippet);
}

void tst_CppSnippet::segmentDialogSwitch()
{
    using namespace SegmentDisplayConfigurator;
    // CreateForms builds the dialog reachable as MainDialog, and DestroyForms at the end tears it
    // down before the next slot.
    CreateForms();
    QWidget *main = MainDialog;
    auto *pascal = child<QRadioButton>(main, "RadioButtonPascal");
    auto *cpp = child<QRadioButton>(main, "RadioButtonCpp");
    auto *pane = child<QPlainTextEdit>(main, "EditCode");
    auto *box = child<QGroupBox>(main, "GroupBoxCode");
    // Pascal at start, under the code pane's own title.
    QVERIFY(pascal->isChecked());
    QVERIFY(!cpp->isChecked());
    QCOMPARE(pascal->text(), QStringLiteral("Pascal"));
    QCOMPARE(cpp->text(), QStringLiteral("C++"));
    QCOMPARE(box->title(), QStringLiteral("PASCAL Code"));
    // The pane shows LF line ends while the builders produce CRLF, so the comparisons below
    // replace CRLF before comparing.
    QVERIFY(pane->toPlainText().startsWith(QStringLiteral("with SegmentDisplay do begin\n")));
    QVERIFY(box->isAncestorOf(pascal) && box->isAncestorOf(cpp));

    cpp->click();
    QCOMPARE(box->title(), QStringLiteral("C++ Code"));
    TSegmentDisplay *display = MainDialog->SegmentDisplay();
    QCOMPARE(pane->toPlainText(), BuildCppSnippet(display).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The clipboard is cleared first, so the comparison shows that Copy wrote it.
    QGuiApplication::clipboard()->clear();
    child<QPushButton>(main, "ButtonCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), pane->toPlainText());
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("SetPadding(4);")));

    // An edit while C++ is shown rebuilds the C++ text.
    pressEnter(child<QLineEdit>(main, "EditPadding"), QStringLiteral("12"));
    QCOMPARE(display->Padding(), 12);
    // The pane updates after the edit without another click on a radio button.
    QVERIFY(pane->toPlainText().contains(QStringLiteral("  SegmentDisplay->SetPadding(12);\n")));
    child<QPushButton>(main, "ButtonCopy")->click();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("SetPadding(12);")));

    // Back to Pascal, with the same edit in it.
    pascal->click();
    QCOMPARE(box->title(), QStringLiteral("PASCAL Code"));
    // The Pascal text built from the same display must now carry the new padding too.
    QCOMPARE(pane->toPlainText(), BuildCodeSnippet(display).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    child<QPushButton>(main, "ButtonCopy")->click();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Padding   := 12;")));
    DestroyForms();
}

void tst_CppSnippet::ledMeterDialogSwitch()
{
    using namespace LedMeterConfigurator;
    CreateForms();
    QWidget *main = MainDialog;
    auto *pascal = child<QRadioButton>(main, "RadioButtonPascal");
    auto *cpp = child<QRadioButton>(main, "RadioButtonCpp");
    auto *pane = child<QPlainTextEdit>(main, "EditCode");
    auto *box = child<QGroupBox>(main, "GroupBoxCode");
    QVERIFY(pascal->isChecked());
    QCOMPARE(box->title(), QStringLiteral("PASCAL Code"));
    QVERIFY(pane->toPlainText().startsWith(QStringLiteral("with LedMeter do begin\n")));
    // Beside Copy, on its line, left of it and clear of the pane.
    const QRect copy = child<QPushButton>(main, "ButtonCopy")->geometry();
    // The Copy button's geometry is pinned exactly, and the radios are then placed relative to it.
    QCOMPARE(copy, QRect(413, 481, 75, 25));
    for (QRadioButton *radio : {pascal, cpp}) {
        QCOMPARE(radio->geometry().top(), copy.top());
        QVERIFY(radio->geometry().right() < copy.left());
        QVERIFY(!radio->geometry().intersects(pane->geometry()));
    }

    cpp->click();
    QCOMPARE(box->title(), QStringLiteral("C++ Code"));
    QCOMPARE(pane->toPlainText(), QString(DefaultMeterSnippet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QGuiApplication::clipboard()->clear();
    child<QPushButton>(main, "ButtonCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), pane->toPlainText());

    // A level the Pascal text rounds to the same two decimals still
    // changes the C++ text.
    TLedMeter *meter = MainDialog->LedMeter();
    // The level is set on the meter directly, not through the dialog, and the pane must still show
    // each value.
    meter->ColorNodes()->Items(0)->SetLevel(0.501f);
    QVERIFY(pane->toPlainText().contains(QStringLiteral("    Node->SetLevel(0.501f);\n")));
    meter->ColorNodes()->Items(0)->SetLevel(0.502f);
    QVERIFY(pane->toPlainText().contains(QStringLiteral("    Node->SetLevel(0.502f);\n")));

    pascal->click();
    QCOMPARE(pane->toPlainText(), BuildCodeSnippet(meter).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    child<QPushButton>(main, "ButtonCopy")->click();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("with LedMeter do begin")));
    DestroyForms();
}

void tst_CppSnippet::switchByKeyboard_data()
{
    QTest::addColumn<bool>("segmentDisplay");
    QTest::newRow("segment display") << true;
    QTest::newRow("LED meter") << false;
}

// Tab reaches the checked language after the pane; an arrow key picks the
// other; Tab goes on to Copy, and Space copies.
void tst_CppSnippet::switchByKeyboard()
{
    QFETCH(bool, segmentDisplay);
    if (segmentDisplay)
        SegmentDisplayConfigurator::CreateForms();
    else
        LedMeterConfigurator::CreateForms();
    // The two programs have separate MainDialog objects, so the cast picks the one that was just
    // created.
    QWidget *main = segmentDisplay ? static_cast<QWidget *>(SegmentDisplayConfigurator::MainDialog)
                                   : static_cast<QWidget *>(LedMeterConfigurator::MainDialog);
    main->activateWindow();
    // Keyboard focus and key clicks need an active window, so the test waits until it is active.
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto *pane = child<QPlainTextEdit>(main, "EditCode");
    // Starting on the pane means Tab lands on the checked radio, which is Pascal.
    pane->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QRadioButton>(main, "RadioButtonPascal"));
    // Among auto-exclusive radio buttons, an arrow key moves focus and also checks the target,
    // which switches the pane to C++.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), child<QRadioButton>(main, "RadioButtonCpp"));
    QVERIFY(child<QRadioButton>(main, "RadioButtonCpp")->isChecked());
    // Only the C++ snippet begins with "{", so this shows the pane switched.
    QVERIFY(pane->toPlainText().startsWith(QStringLiteral("{\n")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(main, "ButtonCopy"));
    QGuiApplication::clipboard()->clear();
    // Space activates the focused push button, which performs the copy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), pane->toPlainText());
    if (segmentDisplay)
        SegmentDisplayConfigurator::DestroyForms();
    else
        LedMeterConfigurator::DestroyForms();
}

// TApplication is used instead of a Qt Test main macro. Turning off quit-on-last-window-closed
// keeps the application from quitting when a slot destroys its dialog.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tst_CppSnippet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cppsnippet.moc"
