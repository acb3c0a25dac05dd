/*
 * Drives the configurator's main dialog through its widgets and checks the display, the generated
 * code snippet, the colour panels and the preview pixels. Before each test, init installs a hook
 * that collects application messages and then calls CreateForms, which builds the main, preview
 * and examples dialogs. Cleanup destroys them again and clears the hooks. The display is owned by
 * the main dialog but placed in the preview window, so picture tests grab the preview and map
 * module geometry into its coordinates. Colour dialogs are replaced by an execute hook, so no
 * modal window opens. Text is put in with QTest key events or setters, and the tests then compare
 * state, messages and the snippet's lines.
 */
#include "segment_display_configurator/DisplayExamplesDlg.h"
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/PreviewDlg.h"
#include "segment_display_configurator/Program.h"
#include "segment_display_configurator/SingleValueFrm.h"

#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "tests/LocaleScope.h"
#include "tests/TestSegmentDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace SegmentDisplayConfigurator;

namespace {

// The snippet of a display with the program's start values.
const QString StartSnippet = QStringLiteral("with SegmentDisplay do begin\r\n"
                                            "  Padding   := 4;\r\n"
                                            "  GapRatio  := 0.0000;\r\n"
                                            "  Alignment := taRightJustify;\r\n"
                                            "  with Design do begin\r\n"
                                            "    ModuleRatio      := 1.8000;\r\n"
                                            "    SegmentRatio     := 0.1250;\r\n"
                                            "    SlitRatio        := 0.0150;\r\n"
                                            "    TiltRatio        := 0.1500;\r\n"
                                            "    EdgeRatio        := 0.1250;\r\n"
                                            "    DarkVisible      := true;\r\n"
                                            "    InnerGlow        := false;\r\n"
                                            "    Style            := ssClassic;\r\n"
                                            "    BackgroundColor  := $000000;\r\n"
                                            "    BrightColor      := $0000FF;\r\n"
                                            "    DarkColor        := $000040;\r\n"
                                            "  end;\r\n"
                                            "end;\r\n");

// Looks a widget up by object name under the main dialog. A missing name ends the whole run with
// qFatal, so no test goes on with a null pointer.
template<class T>
T *child(const char *name)
{
    T *w = MainDialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// The pane shows the snippet with plain line feeds, not the CRLF of BuildCodeSnippet.
QString paneText()
{
    return child<QPlainTextEdit>("EditCode")->toPlainText();
}

// What module `index` of the display shows in a picture of the preview,
// which the display fills: for the middle of each segment A to G, B for the
// bright colour, D for the dark one, "." for the background.
QString segmentsShown(const QImage &preview, const TSegmentDisplay *display, qsizetype index)
{
    // The module rectangle is in display coordinates. The segment centre is offset by the digit's
    // margin and mapped to the window, because the picture is a grab of the preview window.
    const TModule module = ModuleListOf(*display).at(index);
    const auto *digit = dynamic_cast<const T7SegModuleType *>(module.ModuleType);
    if (!digit)
        return QStringLiteral("not a digit");
    const TDesign *d = display->Design();
    QString shown;
    for (TSegment s : {TSegments::SegA, TSegments::SegB, TSegments::SegC, TSegments::SegD, TSegments::SegE,
                       TSegments::SegF, TSegments::SegG}) {
        const TFloatPoint c = digit->Geometry().Centers[s];
        const QPoint p = display->mapTo(display->window(),
                                        QPointF(module.Rect.left() + digit->Metrics().Margin + c.x,
                                                module.Rect.top() + digit->Metrics().Margin + c.y)
                                            .toPoint());
        // Alpha is forced to opaque on both sides, so only RGB is compared. Bright is tested
        // first, so a segment matching two design colours reads as B.
        const QRgb rgb = preview.pixel(p) | 0xFF000000;
        shown += rgb == DisplayControls::ColorToOpaquePixel(d->BrightColor())  ? u'B'
            : rgb == DisplayControls::ColorToOpaquePixel(d->DarkColor())       ? u'D'
            : rgb == DisplayControls::ColorToOpaquePixel(d->BackgroundColor()) ? u'.'
                                                                               : u'?';
    }
    return shown;
}

// True when every pixel of the picture is the colour.
bool allPixels(const QImage &image, TGraphicsColor color)
{
    // Stops at the first pixel that differs. An empty picture counts as all one colour.
    const QRgb rgb = DisplayControls::ColorToOpaquePixel(color);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000) != rgb)
                return false;
    return true;
}

void typeInto(QWidget *w, const QString &text, bool enter = true)
{
    // A long text is put in at once and only its last keys are typed: ten
    // thousand key presses take seconds and test nothing more.
    constexpr qsizetype LastKeys = 3;
    // Only a line edit is cleared first; any other widget gets the keys on top of its current
    // text.
    QString keys = text;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->clear();
        // Texts over 12 characters are split. For 10000 characters, 9997 are set directly and 3
        // are typed, so the edit still sees real key presses at the end.
        if (text.size() > 4 * LastKeys) {
            edit->setText(text.chopped(LastKeys));
            keys = text.right(LastKeys);
        }
    }
    QTest::keyClicks(w, keys);
    // Return by default; pass false to leave the text unapplied.
    if (enter)
        QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

class tst_SegmentMainDialog : public QObject
{
    Q_OBJECT

    TSegmentDisplay *display() const { return MainDialog->SegmentDisplay(); }
    // Messages the program would show to the user, collected by the hook instead of opening boxes.
    QStringList messages;

private slots:
    void init()
    {
        messages.clear();
        // The hook goes in before CreateForms, so messages raised while the forms are built are
        // collected too.
        TApplication::SetMessageHook([this](const QString &m) { messages << m; });
        CreateForms();
    }
    void cleanup()
    {
        // Forms go before the hooks are cleared, so anything reported during teardown still
        // reaches a hook.
        DestroyForms();
        TColorDialog::SetExecuteHook({});
        TApplication::SetMessageHook({});
        // The form pointers must have become null after DestroyForms, so no dialog outlives a
        // test.
        QVERIFY(!MainDialog && !PreviewDialog && !DisplayExamplesDialog);
    }

    void startState()
    {
        QCOMPARE(display()->Modules(), QStringLiteral("8.8.8.8."));
        // The program sets its own start text, not the widget default of four blanks.
        QCOMPARE(display()->Text(), QByteArray(" 12.3"));
        QCOMPARE(MainDialog->windowTitle(), QStringLiteral("SegmentDisplay Configurator"));
        QCOMPARE(MainDialog->size(), QSize(882, 356));
        // The main dialog has a fixed width.
        QCOMPARE(MainDialog->minimumWidth(), MainDialog->maximumWidth());
        QCOMPARE(child<QComboBox>("ComboBoxModules")->currentText(), QStringLiteral("8.8.8.8."));
        QCOMPARE(child<QComboBox>("ComboBoxText")->currentText(), QStringLiteral(" 12.3"));
        QCOMPARE(child<QComboBox>("ComboBoxAlignment")->currentText(), QStringLiteral("taRightJustify"));
        QCOMPARE(child<QComboBox>("ComboBoxColorSet")->currentText(), QStringLiteral("Red"));
        QCOMPARE(child<QLineEdit>("EditPadding")->text(), QStringLiteral("4"));
        QCOMPARE(child<TSingleValueFrame>("SlitRatioFrame")->findChild<QLineEdit *>()->text(),
                 QStringLiteral("0.0150"));
        QCOMPARE(MainDialog->ColorDialog()->CustomColors(), TColorDialog::StandardCustomColors());
        // The preview shows the main dialog's display.
        QCOMPARE(display()->parentWidget(), PreviewDialog);
        QVERIFY(PreviewDialog->isVisible());
        QVERIFY(!DisplayExamplesDialog->isVisible());
    }

    void snippetAtStart()
    {
        // Each placeholder occurs exactly once in the template, so every value is put in at one
        // place only.
        QCOMPARE(CodeTemplate.size(), 581);
        for (const char *placeholder : {"%PADDING%", "%GAPRATIO%", "%ALIGNMENT%", "%MODULERATIO%", "%SEGMENTRATIO%",
                                        "%SLITRATIO%", "%TILTRATIO%", "%EDGERATIO%", "%DARKVISIBLE%", "%INNERGLOW%",
                                        "%STYLE%", "%BACKGROUNDCOLOR%", "%BRIGHTCOLOR%", "%DARKCOLOR%"})
            QCOMPARE(CodeTemplate.count(QLatin1String(placeholder)), 1);
        QCOMPARE(BuildCodeSnippet(display()), StartSnippet);
        QString pane = StartSnippet;
        // The pane holds the same text with CRLF turned into LF.
        pane.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(paneText(), pane);
    }

    void snippetUnderDecimalComma()
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        // The snippet keeps the decimal point whatever the locale.
        QCOMPARE(BuildCodeSnippet(display()), StartSnippet);
        child<TSingleValueFrame>("GapRatioFrame")->SetValue(0.5f);
        QVERIFY(paneText().contains(QStringLiteral("GapRatio  := 0.5000;")));
        // The frame's editor shows the value in the locale's own format, while the snippet line
        // still uses a point.
        QCOMPARE(child<TSingleValueFrame>("GapRatioFrame")->findChild<QLineEdit *>()->text(), QStringLiteral("0,5000"));
    }

    void snippetValues()
    {
        display()->SetPadding(-3);
        display()->SetAlignment(TSegmentDisplay::taCenter);
        display()->SetModules(QStringLiteral("88:88"));
        // The display text is not part of the snippet. Its placeholder-like content must not be
        // replaced or change how the template's placeholders are filled.
        display()->SetText("%ALIGNMENT%");
        TDesign *d = display()->Design();
        d->SetStyle(TDesign::ss80th);
        d->SetInnerGlow(true);
        d->SetDarkVisible(false);
        d->SetBrightColor(0xABCDEF);
        d->SetBackgroundColor(DisplayControls::clWindow);
        const QString code = BuildCodeSnippet(display());
        QVERIFY(code.contains(QStringLiteral("  Padding   := -3;\r\n")));
        QVERIFY(code.contains(QStringLiteral("  Alignment := taCenter;\r\n")));
        QVERIFY(code.contains(QStringLiteral("    Style            := ss80th;\r\n")));
        QVERIFY(code.contains(QStringLiteral("    InnerGlow        := true;\r\n")));
        QVERIFY(code.contains(QStringLiteral("    DarkVisible      := false;\r\n")));
        QVERIFY(code.contains(QStringLiteral("    BrightColor      := $ABCDEF;\r\n")));
        // clWindow is a system colour; ColorToRGB resolves it to a real value, which the snippet
        // writes as six uppercase hex digits after $.
        const QString window = QStringLiteral("$%1")
                                   .arg(DisplayControls::ColorToRGB(DisplayControls::clWindow), 6, 16, QChar(u'0'))
                                   .toUpper();
        QVERIFY(code.contains(QStringLiteral("    BackgroundColor  := ") + window + QStringLiteral(";\r\n")));
        // The modules string is not written to the snippet either.
        QVERIFY(!code.contains(QStringLiteral("88:88")));
        QCOMPARE(code.count(QStringLiteral("taCenter")), 1);
        // No placeholder is left unfilled.
        QVERIFY(!code.contains(u'%'));
    }

    void editableBoxesApplyWhileTyping()
    {
        QSignalSpy changed(display(), &TSegmentDisplay::OnChanged);
        QComboBox *modules = child<QComboBox>("ComboBoxModules");
        modules->lineEdit()->clear();
        // The display is updated on each key, not only on Return.
        QTest::keyClicks(modules->lineEdit(), QStringLiteral("88:"));
        QCOMPARE(display()->Modules(), QStringLiteral("88:"));
        QCOMPARE(modules->currentText(), display()->Modules());
        const qsizetype before = changed.size();
        QTest::keyClick(modules->lineEdit(), Qt::Key_Return);
        // Return re-applies "88:", which equals the current value, so no signal.
        QCOMPARE(changed.size(), before); // Enter applies the same text again
        // This list entry contains a blank. The display drops it, and the box is rewritten with
        // the display's read-back.
        modules->setCurrentIndex(4);
        // The blank is no module; the box shows what the display made of it.
        QCOMPARE(display()->Modules(), QStringLiteral("8888888888888:88:88.888"));
        QCOMPARE(modules->currentText(), display()->Modules());

        QComboBox *text = child<QComboBox>("ComboBoxText");
        text->lineEdit()->clear();
        QTest::keyClicks(text->lineEdit(), QStringLiteral("12:3"));
        QCOMPARE(display()->Text(), QByteArray("12:3"));
        // Picking a list entry applies it without typing.
        text->setCurrentIndex(3);
        QCOMPARE(display()->Text(), QByteArray("-0.1234567E89"));
    }

    void longTextsInTheBoxes()
    {
        // Setting the edit text directly must apply it just as typing does.
        child<QComboBox>("ComboBoxModules")->setEditText(QString(10000, u'8'));
        child<QComboBox>("ComboBoxText")->setEditText(QString(10000, u'7'));
        QCOMPARE(display()->Modules().size(), 10000);
        QCOMPARE(display()->Text().size(), 10000);
        QCOMPARE(child<QComboBox>("ComboBoxModules")->currentText(), display()->Modules());
        // The preview paints the modules that fit, at its right end, with
        // the last characters of the text.
        const QImage preview = PreviewDialog->grab().toImage();
        const QString seven = QStringLiteral("BBBDDDD");
        // The display is right justified, so the last two modules are on screen. Each shows a 7:
        // segments A, B and C are bright, and D to G are dark because dark segments are visible.
        QCOMPARE(segmentsShown(preview, display(), 9999), seven);
        QCOMPARE(segmentsShown(preview, display(), 9998), seven);
        // Neither the modules nor the text appear in the snippet, so it stays at its start values.
        QCOMPARE(BuildCodeSnippet(display()), StartSnippet);
    }

    void paddingAppliesOnEnter()
    {
        QLineEdit *padding = child<QLineEdit>("EditPadding");
        typeInto(padding, QStringLiteral("12"), false);
        // Without Enter the edit text is not applied.
        QCOMPARE(display()->Padding(), 4);
        // The keypad Enter key applies the text as Return does.
        QTest::keyClick(padding, Qt::Key_Enter);
        QCOMPARE(display()->Padding(), 12);
        QVERIFY(paneText().contains(QStringLiteral("Padding   := 12;")));
        typeInto(padding, QStringLiteral(" -3"));
        QCOMPARE(display()->Padding(), -3);
        // A leading blank is accepted, and the edit is rewritten as the number read.
        QCOMPARE(padding->text(), QStringLiteral("-3"));
        QVERIFY(messages.isEmpty());
    }

    void paddingBadText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("float") << "1.5";
        // Unlike a leading blank, a trailing blank makes the whole text invalid.
        QTest::newRow("trailing blank") << " 12 ";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        QTest::newRow("1e400") << "1e400";
        // One past the largest and one below the smallest 32-bit int.
        QTest::newRow("above int") << "2147483648";
        QTest::newRow("below int") << "-2147483649";
        QTest::newRow("long") << QString(10000, u'1');
    }
    void paddingBadText()
    {
        QFETCH(QString, typed);
        QSignalSpy changed(display(), &TSegmentDisplay::OnChanged);
        QLineEdit *padding = child<QLineEdit>("EditPadding");
        typeInto(padding, typed);
        // Exactly one message, quoting the text as typed.
        QCOMPARE(messages, QStringList{u'"' + typed + QStringLiteral("\" is an invalid integer")});
        QCOMPARE(display()->Padding(), 4);
        // The refused text stays in the edit so it can be corrected, while the display keeps 4 and
        // emits nothing.
        QCOMPARE(padding->text(), typed);
        QCOMPARE(changed.size(), 0);
        QVERIFY(MainDialog->isVisible());
    }

    void paddingLimits()
    {
        QLineEdit *padding = child<QLineEdit>("EditPadding");
        // The two 32-bit int limits must be taken exactly and written to the snippet.
        for (const QString &typed : {QStringLiteral("2147483647"), QStringLiteral("-2147483648")}) {
            typeInto(padding, typed);
            QCOMPARE(QString::number(display()->Padding()), typed);
            QCOMPARE(padding->text(), typed);
            QVERIFY(paneText().contains(QStringLiteral("Padding   := ") + typed + u';'));
            // Paints even so: no module has room on the preview at either
            // limit, so it shows the background all over.
            QVERIFY(allPixels(PreviewDialog->grab().toImage(), display()->Design()->BackgroundColor()));
        }
        QVERIFY(messages.isEmpty());
    }

    void pickOnlyBoxesAndChecks()
    {
        // Box indices follow the enum order: 0 left, 1 centre, 2 right.
        child<QComboBox>("ComboBoxAlignment")->setCurrentIndex(0);
        QCOMPARE(display()->Alignment(), TSegmentDisplay::taLeftJustify);
        child<QComboBox>("ComboBoxAlignment")->setCurrentIndex(1);
        QCOMPARE(display()->Alignment(), TSegmentDisplay::taCenter);
        // Style index 2 is ss80th and index 1 is ssBlock.
        child<QComboBox>("ComboBoxStyle")->setCurrentIndex(2);
        QCOMPARE(display()->Design()->Style(), TDesign::ss80th);
        child<QCheckBox>("CheckBoxDarkVisible")->click();
        QCOMPARE(display()->Design()->DarkVisible(), false);
        child<QCheckBox>("CheckBoxInnerGlow")->click();
        QCOMPARE(display()->Design()->InnerGlow(), true);
        QVERIFY(paneText().contains(QStringLiteral("Style            := ss80th;")));
        QVERIFY(paneText().contains(QStringLiteral("Alignment := taCenter;")));
        // Changes made elsewhere show in the editors.
        display()->SetAlignment(TSegmentDisplay::taRightJustify);
        display()->Design()->SetStyle(TDesign::ssBlock);
        // Setting values on the display directly moves the boxes to match.
        QCOMPARE(child<QComboBox>("ComboBoxAlignment")->currentIndex(), 2);
        QCOMPARE(child<QComboBox>("ComboBoxStyle")->currentIndex(), 1);
    }

    void colorSetLcd()
    {
        child<QComboBox>("ComboBoxColorSet")->setCurrentIndex(6);
        const TDesign *d = display()->Design();
        // Colours are stored as 0xBBGGRR, so 0xB6CBC5 is red C5, green CB, blue B6, as the panel's
        // QColor below shows.
        QCOMPARE(d->BackgroundColor(), 0xB6CBC5u);
        QCOMPARE(d->BrightColor(), 0x000000u);
        QCOMPARE(d->DarkColor(), 0xABBEB9u);
        QCOMPARE(child<QWidget>("PanelBackgroundColor")->palette().color(QPalette::Window), QColor(0xC5, 0xCB, 0xB6));
        QCOMPARE(child<QWidget>("PanelDarkColor")->palette().color(QPalette::Window), QColor(0xB9, 0xBE, 0xAB));
        QVERIFY(paneText().contains(QStringLiteral("BackgroundColor  := $B6CBC5;")));
        QVERIFY(paneText().contains(QStringLiteral("BrightColor      := $000000;")));
        QVERIFY(paneText().contains(QStringLiteral("DarkColor        := $ABBEB9;")));
        // The preview repaints with the new background.
        QCOMPARE(PreviewDialog->grab().toImage().pixelColor(1, 1), QColor(0xC5, 0xCB, 0xB6));
    }

    void colorButtonConfirm()
    {
        QStringList seenCustom;
        // Starts at a value no colour here has, so a hook that never runs is noticed.
        TGraphicsColor seenColor = 1;
        // Replaces the modal run. The hook records what the dialog was given, picks 0x123456 and
        // returns true as if the user confirmed.
        TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
            seenCustom = dialog.CustomColors();
            seenColor = dialog.Color();
            dialog.SetColor(0x123456);
            return true;
        });
        // This button edits the dark colour.
        child<QPushButton>("Button4")->click();
        QCOMPARE(seenColor, 0x000040u); // the panel's colour
        // The first three custom colours carry the design's background, bright and dark colours in
        // BBGGRR hex.
        QCOMPARE(seenCustom.mid(0, 4),
                 (QStringList{QStringLiteral("ColorA=000000"), QStringLiteral("ColorB=0000FF"),
                              QStringLiteral("ColorC=000040"), QStringLiteral("ColorD=008080")}));
        QCOMPARE(seenCustom.size(), 20);
        const TDesign *d = display()->Design();
        QCOMPARE(d->DarkColor(), 0x123456u);
        QCOMPARE(d->BrightColor(), 0x0000FFu);
        QCOMPARE(d->BackgroundColor(), 0x000000u);
        // Editing one colour leaves the colour-set box where it was.
        QCOMPARE(child<QComboBox>("ComboBoxColorSet")->currentText(), QStringLiteral("Red"));
        QVERIFY(paneText().contains(QStringLiteral("DarkColor        := $123456;")));

        // This button edits the background. The dialog's custom colours are rebuilt each time, so
        // slot C now holds the new dark colour.
        child<QPushButton>("Button2")->click();
        QCOMPARE(d->BackgroundColor(), 0x123456u);
        QCOMPARE(seenCustom[2], QStringLiteral("ColorC=123456"));
    }

    void colorButtonCancel()
    {
        // Returning false acts as Cancel; the colour set in the dialog must be thrown away.
        TColorDialog::SetExecuteHook([](TColorDialog &dialog) {
            dialog.SetColor(0x654321);
            return false;
        });
        QSignalSpy changed(display(), &TSegmentDisplay::OnChanged);
        child<QPushButton>("Button3")->click();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(display()->Design()->BrightColor(), 0x0000FFu);
        // 0x0000FF in BBGGRR is pure red on the panel.
        QCOMPARE(child<QWidget>("PanelBrightColor")->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
    }

    void refusedRatioIsNotReported()
    {
        QSignalSpy changed(display(), &TSegmentDisplay::OnChanged);
        auto *frame = child<TSingleValueFrame>("ModuleRatioFrame");
        // The design refuses a module ratio of 0, so it keeps 1.8 and emits nothing.
        typeInto(frame->findChild<QLineEdit *>(), QStringLiteral("0"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(display()->Design()->ModuleRatio(), 1.8f);
        // The frame still shows the typed value, formatted to four decimals.
        QCOMPARE(frame->findChild<QLineEdit *>()->text(), QStringLiteral("0.0000"));
    }

    void ratioFrames_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        // From 0 the step up gives 0.1.
        QTest::newRow("gap +") << "GapRatioFrame"
                               << "ButtonUp"
                               << "GapRatio  := 0.1000;";
        // From 1.8 the step down gives 1.7.
        QTest::newRow("module -") << "ModuleRatioFrame"
                                  << "ButtonDown"
                                  << "ModuleRatio      := 1.7000;";
        // From 0.125 the step up gives 0.135.
        QTest::newRow("segment +") << "SegmentRatioFrame"
                                   << "ButtonUp"
                                   << "SegmentRatio     := 0.1350;";
        // From 0.15 the step up gives 0.17.
        QTest::newRow("tilt +") << "TiltRatioFrame"
                                << "ButtonUp"
                                << "TiltRatio        := 0.1700;";
        // From 0.125 the step down gives 0.105.
        QTest::newRow("edge -") << "EdgeRatioFrame"
                                << "ButtonDown"
                                << "EdgeRatio        := 0.1050;";
        // From 0.015 the step up gives 0.02.
        QTest::newRow("slit +") << "SlitRatioFrame"
                                << "ButtonUp"
                                << "SlitRatio        := 0.0200;";
    }
    void ratioFrames()
    {
        QFETCH(QString, frame);
        QFETCH(QString, button);
        auto *f = MainDialog->findChild<TSingleValueFrame *>(frame);
        QVERIFY(f);
        f->findChild<QPushButton *>(button)->click();
        QFETCH(QString, line);
        // On failure the whole pane is printed for comparison.
        QVERIFY2(paneText().contains(line), qPrintable(paneText()));
    }

    void copyToClipboard()
    {
        display()->SetPadding(7);
        child<QPushButton>("ButtonCopy")->click();
        // The clipboard gets the pane's text as shown, with LF line ends.
        QCOMPARE(QGuiApplication::clipboard()->text(), paneText());
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Padding   := 7;")));
    }

    void examplesButtonShowsExamples()
    {
        child<QPushButton>("ButtonExamples")->click();
        QVERIFY(DisplayExamplesDialog->isVisible());
    }

    void examplesBuiltWhenFirstOpened()
    {
        // The start builds no examples window: nobody sees it yet.
        QVERIFY(!DisplayExamplesDialog.Created());
        // Counts examples windows among all top-level widgets, including hidden ones.
        const auto examplesWindows = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<TDisplayExamplesDialog *>(w) != nullptr;
            return n;
        };
        QCOMPARE(examplesWindows(), 0);
        child<QPushButton>("ButtonExamples")->click();
        // Created() returns the existing window without building one; after the click it must not
        // be null.
        QPointer<TDisplayExamplesDialog> shown = DisplayExamplesDialog.Created();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->findChild<TSegmentDisplay *>(QStringLiteral("Display5")));
        // A second click shows the same window again.
        shown->close();
        child<QPushButton>("ButtonExamples")->click();
        // The same object is shown again, not a new one.
        QCOMPARE(DisplayExamplesDialog.Created(), shown.data());
        QVERIFY(shown->isVisible());
        QCOMPARE(examplesWindows(), 1);
        // It goes with the program's other windows.
        DestroyForms();
        // The QPointer becomes null once DestroyForms deletes the window.
        QVERIFY(!shown);
        // Forms are built again so cleanup has something to destroy.
        CreateForms();
    }

    void previewClosedMainGoesOn()
    {
        // Closing only hides the preview; the main dialog keeps updating its pane.
        PreviewDialog->close();
        QVERIFY(!PreviewDialog->isVisible());
        display()->SetPadding(9);
        QVERIFY(paneText().contains(QStringLiteral("Padding   := 9;")));
    }

    void previewFollowsResize()
    {
        PreviewDialog->resize(500, 200);
        // The resize is delivered through the event loop before the display size is read.
        QCoreApplication::processEvents();
        QCOMPARE(display()->size(), QSize(500, 200));
    }

    void shutdownInEitherOrder()
    {
        // Preview first: the display goes back to the main dialog, which frees it.
        delete PreviewDialog;
        QVERIFY(display());
        display()->SetPadding(5);
        delete MainDialog;
        // Cleanup later calls DestroyForms with every pointer already null.
        delete DisplayExamplesDialog;
        // Main dialog first: the display goes with it; the preview is left empty.
        CreateForms();
        // Held in a QPointer so its deletion together with the main dialog can be seen.
        QPointer<TSegmentDisplay> shown = display();
        delete MainDialog;
        QVERIFY(!shown);
        // The preview goes on, empty: it paints its own background only.
        PreviewDialog->resize(300, 100);
        QVERIFY(!PreviewDialog->findChild<TSegmentDisplay *>());
        const QImage empty = PreviewDialog->grab().toImage();
        QCOMPARE(empty.size(), QSize(300, 100));
        // The colour is the preview's palette window colour, converted to the program's colour
        // type.
        QVERIFY(allPixels(empty, DisplayControls::QColorToColor(PreviewDialog->palette().color(QPalette::Window))));
    }
};

int main(int argc, char **argv)
{
    // The program's own application class is needed for its message hook, so QTEST_MAIN is not
    // used.
    TApplication app(argc, argv);
    tst_SegmentMainDialog test;
    // Runs each private slot, with init before and cleanup after each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_segmentmaindialog.moc"
