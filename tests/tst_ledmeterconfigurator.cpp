// The LED meter configurator, driven through its real dialogs: the forms as
// CreateForms makes them, found by objectName; the snippet; every editor with
// good and bad text; the colour-node list and its buttons; Ramp, Sinus and
// auto-zero; the peak and clip editors; the mouse on the meter; the preview's layout; and closing the
// windows in either order.

#include "LocaleScope.h"
#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "controls/LedMeter.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/PreviewDlg.h"
#include "led_meter_configurator/Program.h"
#include "tests/TestLedMeter.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cmath>

using namespace LedMeterConfigurator;

namespace {

// The snippet for the meter as the dialogs first create it: one bar and the three Sound nodes,
// with CR LF line ends. BuildCodeSnippet returns it with CR; the pane shows it without. In
// previewShowsTheMeter, OnColor $91FF96 paints as qRgb(0x96, 0xFF, 0x91).
const QString kDefaultSnippet = QStringLiteral("with LedMeter do begin\r\n"
                                               "  BarCount           := 1;\r\n"
                                               "  MinLevel           := 0.00;\r\n"
                                               "  SegmentSize        := 8;\r\n"
                                               "  GapSize            := 2;\r\n"
                                               "  Style              := lsNormal;\r\n"
                                               "  Orientation        := loVertical;\r\n"
                                               "  AutoZero           := false;\r\n"
                                               "  AutoZeroInterval   := 50;\r\n"
                                               "  ColorNodes.Clear;\r\n"
                                               "  with ColorNodes.Add as TColorNode do begin\r\n"
                                               "    OnColor := $91FF96;\r\n"
                                               "    OffColor := $1E3019;\r\n"
                                               "    Level := 0.50;\r\n"
                                               "  end;\r\n"
                                               "  with ColorNodes.Add as TColorNode do begin\r\n"
                                               "    OnColor := $0FE4F0;\r\n"
                                               "    OffColor := $002040;\r\n"
                                               "    Level := 0.75;\r\n"
                                               "  end;\r\n"
                                               "  with ColorNodes.Add as TColorNode do begin\r\n"
                                               "    OnColor := $0000FF;\r\n"
                                               "    OffColor := $000040;\r\n"
                                               "    Level := 1.00;\r\n"
                                               "  end;\r\n"
                                               "end;\r\n");

// Finds a widget by objectName, first in the main dialog and then in the preview. A missing name
// ends the whole run through qFatal, because every caller dereferences the result.
template<class T>
T *control(const char *name)
{
    // MainDialog is null once a test has deleted it; the preview is then still searched.
    T *found = MainDialog ? MainDialog->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found && PreviewDialog)
        found = PreviewDialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QLineEdit *edit(const char *name)
{
    return control<QLineEdit>(name);
}

// Needs a live MainDialog, which owns the meter.
TLedMeter *meter()
{
    return MainDialog->LedMeter();
}

// Types the text into the edit as a user would (short texts key by key) and
// presses Enter.
void enter(QLineEdit *e, const QString &text, Qt::Key key = Qt::Key_Return)
{
    // Focus first, so the key events below reach this edit.
    e->setFocus();
    // selectAll and then Delete clear the old text through the keyboard, as a user would.
    e->selectAll();
    // Longer texts, such as the 5000-character ones of badText, are set directly, which keeps
    // key-by-key typing out of the run time.
    if (text.size() <= 40) {
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    } else {
        e->setText(text);
    }
    // The edit must hold exactly the text before the key is pressed, so a bad-text row really
    // submits that text.
    QCOMPARE(e->text(), text);
    // Return by default; editors() passes Key_Enter for its keypad row.
    QTest::keyClick(e, key);
}

// Clicks a button; a radio button or check box on its indicator (only the
// indicator and the caption take clicks).
void click(QAbstractButton *button)
{
    // A point 6 pixels from the left edge at mid-height lies on the indicator. Without a position,
    // QTest::mouseClick would click the widget's centre.
    if (qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// The list's texts in row order, for example {"0.50", "0.75", "1.00"} at start.
QStringList listTexts()
{
    QStringList texts;
    auto *list = control<QListWidget>("ListBoxColorNodes");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void selectNode(int row)
{
    auto *list = control<QListWidget>("ListBoxColorNodes");
    // Item rectangles are in viewport coordinates, so the click goes to the viewport at the row's
    // centre.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    // The click must leave the dialog reporting that row as selected.
    QCOMPARE(MainDialog->SelectedColorNode(), row);
}

QColor panelColor(const char *name)
{
    // The colour panels show their colour through the Window role of their palette.
    return control<QWidget>(name)->palette().color(QPalette::Window);
}

// Sends a mouse event straight to the widget with an explicit button, held buttons and modifiers,
// so a move can carry held buttons and modifiers as during a drag.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The global position is mapped from the local one, so that both agree.
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(w, &event);
}

QString paneText()
{
    return control<QPlainTextEdit>("EditCode")->toPlainText();
}

QString withoutCR(QString s)
{
    // Removes every CR, for comparing a snippet with the pane, whose text has LF line ends only.
    return s.remove(u'\r');
}

} // namespace

// Every test runs on fresh dialogs: init creates both forms and cleanup destroys them, so no
// setting carries over from one test to the next.
class tst_LedMeterConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void mainWindow();
    void previewWindow();
    void previewShowsTheMeter();

    void snippetAtStart();
    void snippetValues();
    void snippetUnderDecimalComma();

    void editors_data();
    void editors();
    void badText_data();
    void badText();
    void barCountZero();
    void returnAndEscape();
    void editLevelIsDisplayOnly();

    void radioButtons();
    void autoZeroEditors();

    void nodeList();
    void nodeListDrawing();
    void nodeLevelEditor();
    void colourPanels();
    void colourPanelsByKeyboard();
    void addNode();
    void deleteNode();
    void schemes();

    void ramp();
    void sinus();
    void rampWithAutoZero();

    void peakEditorsAtStart();
    void peakHoldCheckBox();
    void clipLevelOff();
    void clipColourPanel();
    void rampAndSinusLatchTheClip();
    void peaksLeaveThePascalSnippet();

    void mouseClicks();
    void mouseDrags();
    void mouseOnTwoBars();
    void resizingThePreview();

    void copy();

    void closeMainFirst();
    void closePreviewFirst();
    void closingTheMainWindowEndsTheProgram();

private:
    // Messages the application would show, collected through the hook set in init. badText expects
    // exactly one; most tests expect none.
    QStringList m_messages;
};

void tst_LedMeterConfigurator::init()
{
    m_messages.clear();
    // The hook is installed before the forms exist, so messages raised while creating them are
    // caught as well.
    TApplication::SetMessageHook([this](const QString &m) { m_messages << m; });
    // CreateForms sets the global MainDialog and PreviewDialog that the helpers above read.
    CreateForms();
    QVERIFY(MainDialog);
    QVERIFY(PreviewDialog);
    // Both windows must be exposed before a test clicks, types or grabs pixels.
    QVERIFY(QTest::qWaitForWindowExposed(MainDialog));
    QVERIFY(QTest::qWaitForWindowExposed(PreviewDialog));
}

void tst_LedMeterConfigurator::cleanup()
{
    // Both globals must be null afterwards, also after tests that delete a dialog themselves.
    DestroyForms();
    QVERIFY(!MainDialog);
    QVERIFY(!PreviewDialog);
    // Both hooks are cleared, so a lambda capturing a finished test's locals by reference is never
    // called again.
    TApplication::SetMessageHook({});
    TColorDialog::SetExecuteHook({});
}

void tst_LedMeterConfigurator::startState()
{
    QCOMPARE(edit("EditBarcount")->text(), QStringLiteral("1"));
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("0.00"));
    QCOMPARE(edit("EditSegmentSize")->text(), QStringLiteral("8"));
    QCOMPARE(edit("EditGapSize")->text(), QStringLiteral("2"));
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.00"));
    QCOMPARE(edit("EditAutoZeroInterval")->text(), QStringLiteral("50"));
    // Empty, because at start no node is selected (SelectedColorNode is -1).
    QCOMPARE(edit("EditColorNodeLevel")->text(), QString());
    QVERIFY(!control<QCheckBox>("CheckBoxAutoZero")->isChecked());
    QVERIFY(control<QRadioButton>("RadioButtonNormal")->isChecked());
    QVERIFY(!control<QRadioButton>("RadioButtonBiDirectional")->isChecked());
    QVERIFY(control<QRadioButton>("RadioButtonVertical")->isChecked());
    QVERIFY(!control<QRadioButton>("RadioButtonHorizontal")->isChecked());
    QCOMPARE(listTexts(), QStringList({"0.50", "0.75", "1.00"}));
    QCOMPARE(MainDialog->SelectedColorNode(), -1);
    // With no node selected, both colour panels show the system button-face colour.
    const QColor buttonFace = DisplayControls::ColorToQColor(DisplayControls::clBtnFace);
    QCOMPARE(panelColor("PanelColorOn"), buttonFace);
    QCOMPARE(panelColor("PanelColorOff"), buttonFace);
    QCOMPARE(paneText(), withoutCR(kDefaultSnippet));
    // The meter: owned by the main dialog, shown by the preview.
    QVERIFY(meter());
    QCOMPARE(PreviewDialog->LedMeter(), meter());
    QCOMPARE(meter()->parentWidget(), control<QWidget>("PanelPreview"));
    QVERIFY(meter()->isVisible());
    QCOMPARE(meter()->BarCount(), 1);
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::mainWindow()
{
    // The form is laid out for a 12-pixel sans serif of Arial's widths: in
    // it every text fits, and every control keeps its laid-out place. (With
    // wider fonts the dialog makes room for its texts; tst_configuratorux
    // checks that.)
    DestroyForms();
    // The forms from init are discarded, so that the new ones are built under the 12-pixel font
    // set below.
    const QFont applicationFont = QApplication::font();
    // The guard restores the application font on every exit, including the early return of a
    // failed QCOMPARE.
    const auto restoreFont = qScopeGuard([&applicationFont] { QApplication::setFont(applicationFont); });
    QFont laidOutFont(QStringLiteral("Nimbus Sans"));
    laidOutFont.setPixelSize(12);
    QApplication::setFont(laidOutFont);
    CreateForms();
    QVERIFY(QTest::qWaitForWindowExposed(MainDialog));

    QCOMPARE(MainDialog->windowTitle(), QStringLiteral("TLedMeter Configurator"));
    // Size, minimum and maximum are all equal, so the main window cannot be resized.
    QCOMPARE(MainDialog->size(), QSize(846, 545));
    QCOMPARE(MainDialog->minimumSize(), QSize(846, 545));
    QCOMPARE(MainDialog->maximumSize(), QSize(846, 545));
    const Qt::WindowFlags flags = MainDialog->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!qobject_cast<QDialog *>(MainDialog)); // no default button, no Escape to close

    // The expected title and geometry of each group box, in the dialog's coordinates.
    struct Group
    {
        const char *name;
        const char *title;
        QRect geometry;
    };
    const Group groups[] = {
        {"GroupBoxBars", "Bars", {8, 8, 185, 196}},
        {"GroupBoxStyle", "Style", {8, 208, 185, 80}},
        {"GroupBoxOrientation", "Orientation", {8, 296, 185, 80}},
        {"GroupBoxLevel", "Level", {8, 384, 184, 152}},
        {"GroupBoxColorNodes", "Color Nodes", {200, 8, 128, 368}},
        {"GroupBoxPeaks", "Peaks and Clip", {200, 384, 128, 152}},
        {"GroupBoxCode", "PASCAL Code", {342, 5, 496, 531}},
    };
    for (const Group &g : groups) {
        auto *box = control<QGroupBox>(g.name);
        QCOMPARE(box->title(), QString::fromLatin1(g.title));
        QCOMPARE(box->geometry(), g.geometry);
    }
    // A few controls in their group's client area.
    QCOMPARE(edit("EditBarcount")->geometry(), QRect(96, 6, 64, 23));
    QCOMPARE(control<QListWidget>("ListBoxColorNodes")->geometry(), QRect(8, 16, 104, 104));
    QCOMPARE(control<QPushButton>("ButtonCopy")->geometry(), QRect(413, 481, 75, 25));
    QCOMPARE(control<QPushButton>("ButtonCopy")->text(), QStringLiteral("Copy"));
    QCOMPARE(control<QLabel>("Label10")->text(), QStringLiteral("AutoZero Interval:"));
    QCOMPARE(control<QRadioButton>("RadioButtonBiDirectional")->text(), QStringLiteral("Bi-directional"));

    auto *code = control<QPlainTextEdit>("EditCode");
    QVERIFY(code->isReadOnly());
    QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The code pane uses a 16-pixel monospaced family, whatever the application font.
    QCOMPARE(code->font().pixelSize(), 16);
    QCOMPARE(code->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(code->geometry(), QRect(8, 0, 480, 474));

    // Tab order: the groups in turn, each in the order of the table; the
    // colour panels work by keyboard too.
    const QStringList order{"EditBarcount",       "EditMinLevel",        "EditSegmentSize",
                            "EditGapSize",        "RadioButtonNormal",   "RadioButtonVertical",
                            "EditLevel",          "CheckBoxAutoZero",    "EditAutoZeroInterval",
                            "ButtonRamp",         "ButtonSinus",         "ListBoxColorNodes",
                            "EditColorNodeLevel", "PanelColorOn",        "PanelColorOff",
                            "ButtonAddColorNode", "ButtonDelColorNode",  "ButtonSimpleScheme",
                            "ButtonSoundScheme",  "ButtonRainbowScheme", "EditCode",
                            "RadioButtonPascal",  "ButtonCopy",          "CheckBoxPeakHold",
                            "EditPeakHoldTime",   "EditClipLevel",       "PanelClipColor",
                            "EditFallRate"};
    // Walks the focus chain from the bar-count edit. Widgets without Tab focus, widgets hidden in
    // the dialog, and unchecked radio buttons are skipped. Tab reaches only the checked button of
    // a group, so each radio group appears once in the list.
    QWidget *w = edit("EditBarcount");
    w->setFocus();
    QStringList seen{w->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(MainDialog) ||
               (qobject_cast<QRadioButton *>(w) && !qobject_cast<QRadioButton *>(w)->isChecked()))
            w = w->nextInFocusChain();
        seen << w->objectName();
    }
    QCOMPARE(seen, order);

    // The colour dialog starts on black, with the standard custom colours.
    auto *colorDialog = MainDialog->ColorDialog();
    QCOMPARE(colorDialog->Color(), DisplayControls::clBlack);
    QCOMPARE(colorDialog->CustomColors(), TColorDialog::StandardCustomColors());
}

void tst_LedMeterConfigurator::previewWindow()
{
    QCOMPARE(PreviewDialog->windowTitle(), QStringLiteral("LedMeter Preview"));
    // Unlike the main window, the preview's minimum (124 x 160) is below its size, so it can be
    // resized; resizingThePreview uses this.
    QCOMPARE(PreviewDialog->size(), QSize(124, 463));
    QCOMPARE(PreviewDialog->minimumSize(), QSize(124, 160));
    const Qt::WindowFlags flags = PreviewDialog->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    // CustomizeWindowHint without the close, system-menu, minimise or maximise hints gives a frame
    // with none of those buttons.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags &
              (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowMaximizeButtonHint)));
    QVERIFY(PreviewDialog->isVisible());

    auto *label = control<QLabel>("Label12");
    QCOMPARE(label->text(), QStringLiteral("Drag levels with the mouse here and resize this window"));
    QCOMPARE(label->geometry(), QRect(10, 20, 104, 115));
    QVERIFY(label->wordWrap());
    QVERIFY(label->font().bold());
    // The label text is dark red.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    QVERIFY(label->alignment() & Qt::AlignHCenter);

    auto *panel = control<QFrame>("PanelPreview");
    // The panel is 44 x 303 with a 1-pixel frame, which leaves 42 x 301. Less 10 on every side,
    // the meter gets 22 x 281 at (11, 11).
    QCOMPARE(panel->geometry(), QRect(40, 140, 44, 303));
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(panel->minimumSize(), QSize(36, 36));
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    // The meter fills the panel's client area less 10 pixels on every side.
    QCOMPARE(meter()->geometry(), QRect(11, 11, 22, 281));
}

void tst_LedMeterConfigurator::previewShowsTheMeter()
{
    auto *panel = control<QWidget>("PanelPreview");
    // grab paints the panel, with the meter inside it, into a pixmap.
    const QImage image = panel->grab().toImage();
    // One vertical bar with the Sound colours, dark except the bottom segment.
    const QPoint origin = meter()->geometry().topLeft();
    // A fresh geometry for the meter's current size gives the segment rectangles to sample.
    const TLedMeterGeometry geometry(meter()->size(), *meter());
    QCOMPARE(geometry.SegmentCount(), 28);
    // Samples the centre of a segment of bar 0, offset by the meter's position in the panel.
    auto pixelOf = [&](int segment) {
        const TLedMeterGeometry::TSegmentRect r = geometry.SegmentRect(0, segment);
        return image.pixel(origin + QPoint(int(r.Left + r.Right) / 2, int(r.Top + r.Bottom) / 2));
    };
    // Segment 0 is lit in the first node's OnColor. Segment 1 is dark in that node's OffColor
    // ($1E3019). The top segment is dark in the last node's OffColor ($000040).
    QCOMPARE(pixelOf(0), qRgb(0x96, 0xFF, 0x91));
    QCOMPARE(pixelOf(1), qRgb(0x19, 0x30, 0x1E));
    QCOMPARE(pixelOf(27), qRgb(0x40, 0, 0));
    // The gaps show the black panel.
    QCOMPARE(image.pixel(origin + QPoint(10, 281 - 9)), qRgb(0, 0, 0));
}

void tst_LedMeterConfigurator::snippetAtStart()
{
    // The template is 369 characters with 11 CR LF pairs. The three node blocks add five lines
    // each, giving the snippet's 26 lines.
    QCOMPARE(CodeTemplate.size(), 369);
    QCOMPARE(CodeTemplate.count(QStringLiteral("\r\n")), 11);
    const QString snippet = BuildCodeSnippet(meter());
    QCOMPARE(snippet, kDefaultSnippet);
    QCOMPARE(snippet.count(QStringLiteral("\r\n")), 26);
    // Every LF in the snippet comes with a CR: 26 of each.
    QCOMPARE(snippet.count(u'\n'), 26);
    // The pane has the same 26 lines.
    QCOMPARE(paneText().count(u'\n'), 26);
}

void tst_LedMeterConfigurator::snippetValues()
{
    TLedMeter m;
    m.SetStyle(TLedMeter::lsBiDirectional);
    // Switching to bi-directional sets the minimum to -1 without a SetMinLevel call.
    QVERIFY(BuildCodeSnippet(&m).contains("  MinLevel           := -1.00;\r\n"));
    QVERIFY(BuildCodeSnippet(&m).contains("  Style              := lsBiDirectional;\r\n"));
    m.SetStyle(TLedMeter::lsNormal);
    m.SetMinLevel(-2.5f);
    QVERIFY(BuildCodeSnippet(&m).contains("  MinLevel           := -2.50;\r\n"));
    m.SetOrientation(TLedMeter::loHorizontal);
    QVERIFY(BuildCodeSnippet(&m).contains("  Orientation        := loHorizontal;\r\n"));
    m.SetAutoZero(true);
    QVERIFY(BuildCodeSnippet(&m).contains("  AutoZero           := true;\r\n"));
    // A negative gap is written as it stands.
    m.SetGapSize(-3);
    QVERIFY(BuildCodeSnippet(&m).contains("  GapSize            := -3;\r\n"));
    m.SetBarCount(12);
    m.SetSegmentSize(0);
    m.SetAutoZeroInterval(125);
    const QString s = BuildCodeSnippet(&m);
    QVERIFY(s.contains("  BarCount           := 12;\r\n"));
    QVERIFY(s.contains("  SegmentSize        := 0;\r\n"));
    QVERIFY(s.contains("  AutoZeroInterval   := 125;\r\n"));
    // Colours: six hexadecimal digits at least, system colours in full.
    m.LoadColorScheme(0);
    // 0xFF is padded to six digits, $0000FF.
    m.ColorNodes()->Items(0)->SetOnColor(0xFF);
    // A system colour is written in full, with eight digits.
    m.ColorNodes()->Items(0)->SetOffColor(DisplayControls::clBtnFace);
    // 12.345 is written with two decimals, as 12.35.
    m.ColorNodes()->Items(0)->SetLevel(12.345f);
    QVERIFY(BuildCodeSnippet(&m).endsWith("  ColorNodes.Clear;\r\n"
                                          "  with ColorNodes.Add as TColorNode do begin\r\n"
                                          "    OnColor := $0000FF;\r\n"
                                          "    OffColor := $8000000F;\r\n"
                                          "    Level := 12.35;\r\n"
                                          "  end;\r\n"
                                          "end;\r\n"));
    // No nodes: "end;" follows the Clear line.
    m.ColorNodes()->Clear();
    QVERIFY(BuildCodeSnippet(&m).endsWith("  ColorNodes.Clear;\r\nend;\r\n"));
    // Without nodes only the template's 11 lines remain.
    QCOMPARE(BuildCodeSnippet(&m).count(u'\n'), 11);
}

void tst_LedMeterConfigurator::snippetUnderDecimalComma()
{
    // The German locale makes the editors and the list use a decimal comma.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // UpdateControls rewrites the editors and the list under the new locale.
    MainDialog->UpdateControls();
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("0,00"));
    QCOMPARE(listTexts(), QStringList({"0,50", "0,75", "1,00"}));
    // The snippet keeps its decimal point whatever the locale, as Pascal source requires.
    QCOMPARE(BuildCodeSnippet(meter()), kDefaultSnippet);

    enter(edit("EditMinLevel"), QStringLiteral("-2,5"));
    QCOMPARE(meter()->MinLevel(), -2.5f);
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("-2,50"));
    // The pane holds LF line ends only, so the line is matched with \n.
    QVERIFY(paneText().contains("  MinLevel           := -2.50;\n"));
    // A point is no decimal separator here.
    enter(edit("EditMinLevel"), QStringLiteral("1.5"));
    // The message quotes the text exactly as it was typed.
    QCOMPARE(m_messages, QStringList{"\"1.5\" is an invalid float"});
    QCOMPARE(meter()->MinLevel(), -2.5f);
}

void tst_LedMeterConfigurator::editors_data()
{
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown"); // the editor's text afterwards

    QTest::newRow("bar count") << QByteArray("EditBarcount") << "3" << QByteArray("BarCount") << QVariant(3) << "3";
    QTest::newRow("bar count, blanks") << QByteArray("EditBarcount") << " 2" << QByteArray("BarCount") << QVariant(2)
                                       << "2";
    // The count is clamped to MaxBarCount, and the edit then shows the clamped count.
    QTest::newRow("bar count above the maximum")
        << QByteArray("EditBarcount") << "2000000000" << QByteArray("BarCount") << QVariant(TLedMeter::MaxBarCount)
        << QString::number(TLedMeter::MaxBarCount);
    QTest::newRow("min level") << QByteArray("EditMinLevel") << "-2.5" << QByteArray("MinLevel") << QVariant(-2.5f)
                               << "-2.50";
    // Exponent notation is accepted, and the edit shows the value with two decimals.
    QTest::newRow("min level, exponent") << QByteArray("EditMinLevel") << "1e-1" << QByteArray("MinLevel")
                                         << QVariant(0.1f) << "0.10";
    QTest::newRow("segment size") << QByteArray("EditSegmentSize") << "12" << QByteArray("SegmentSize") << QVariant(12)
                                  << "12";
    // A negative segment size is clamped to 0, and the edit is refreshed to show it.
    QTest::newRow("segment size, negative")
        << QByteArray("EditSegmentSize") << "-5" << QByteArray("SegmentSize") << QVariant(0) << "0";
    // Unlike the segment size, the gap may be negative.
    QTest::newRow("gap size, negative") << QByteArray("EditGapSize") << "-3" << QByteArray("GapSize") << QVariant(-3)
                                        << "-3";
    QTest::newRow("interval") << QByteArray("EditAutoZeroInterval") << "120" << QByteArray("AutoZeroInterval")
                              << QVariant(120) << "120";
    // A negative interval is refused; nothing changed, so nothing refreshes
    // the editor.
    QTest::newRow("interval, negative") << QByteArray("EditAutoZeroInterval") << "-5" << QByteArray("AutoZeroInterval")
                                        << QVariant(50) << "-5";
    QTest::newRow("peak hold time") << QByteArray("EditPeakHoldTime") << "250" << QByteArray("PeakHoldTime")
                                    << QVariant(250) << "250";
    // A negative hold time is clamped to 0, like a negative segment size.
    QTest::newRow("peak hold time, negative")
        << QByteArray("EditPeakHoldTime") << "-40" << QByteArray("PeakHoldTime") << QVariant(0) << "0";
    QTest::newRow("clip level") << QByteArray("EditClipLevel") << "0.9" << QByteArray("ClipLevel") << QVariant(0.9f)
                                << "0.90";
    // The clip level may be negative.
    QTest::newRow("clip level, negative")
        << QByteArray("EditClipLevel") << "-3" << QByteArray("ClipLevel") << QVariant(-3.0f) << "-3.00";
    QTest::newRow("fall rate") << QByteArray("EditFallRate") << "20" << QByteArray("FallRate") << QVariant(20.0f)
                               << "20.00";
    // A negative fall rate is refused, like a negative interval.
    QTest::newRow("fall rate, negative") << QByteArray("EditFallRate") << "-1" << QByteArray("FallRate")
                                         << QVariant(0.0f) << "-1";
    // Enter on the keypad works like Return.
    QTest::newRow("bar count, keypad Enter")
        << QByteArray("EditBarcount") << "4 enter" << QByteArray("BarCount") << QVariant(4) << "4";
}

void tst_LedMeterConfigurator::editors()
{
    QFETCH(QByteArray, editor);
    QFETCH(QString, text);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    Qt::Key key = Qt::Key_Return;
    // A text ending in " enter" marks the keypad row: the six-character suffix is cut off and the
    // key is switched.
    if (text.endsWith(" enter")) {
        text.chop(6);
        key = Qt::Key_Enter;
    }
    enter(edit(editor.constData()), text, key);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    // property() reads the meter's property by name through the meta-object system.
    QCOMPARE(meter()->property(property), value);
    QCOMPARE(edit(editor.constData())->text(), shown);
    // The interval fires no OnChange, so the pane shows it only at the next
    // refresh.
    if (property != "AutoZeroInterval")
        QCOMPARE(paneText(), withoutCR(BuildCodeSnippet(meter())));
}

void tst_LedMeterConfigurator::badText_data()
{
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // 5000 digits followed by an x: too long to type key by key (see enter), and not a number.
    const QString longText = QString(5000, u'7') + u'x';
    // Each integer editor gets blank text, a space, letters, nan, an exponent, values above int's
    // maximum (2147483648 is one past it), trailing letters, a decimal and the long text.
    const char *integerEditors[] = {"EditBarcount", "EditSegmentSize", "EditGapSize", "EditAutoZeroInterval"};
    for (const char *e : integerEditors) {
        for (const QString &t : {QString(), QStringLiteral(" "), QStringLiteral("abc"), QStringLiteral("nan"),
                                 QStringLiteral("1e400"), QStringLiteral("99999999999"), QStringLiteral("2147483648"),
                                 QStringLiteral("12abc"), QStringLiteral("1.5"), longText}) {
            // Row names use at most 12 characters of the text, so the long text gives a short
            // name.
            QTest::addRow("%s \"%s\"", e, qPrintable(t.left(12)))
                << QByteArray(e) << t << QStringLiteral("\"%1\" is an invalid integer").arg(t);
        }
    }
    // 1e39 and -1e39 lie beyond the float range, so they are refused like 1e400. With a decimal
    // point locale, "1,5" is not a number.
    for (const QString &t :
         {QString(), QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e400"),
          QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("1,5"), longText}) {
        QTest::addRow("EditMinLevel \"%s\"", qPrintable(t.left(12)))
            << QByteArray("EditMinLevel") << t << QStringLiteral("\"%1\" is an invalid float").arg(t);
    }
    // Blank text in the clip level switches the indicator off: no error.
    for (const QString &t : {QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("1e39"),
                             QStringLiteral("1,5"), QString(), longText}) {
        for (const char *e : {"EditClipLevel", "EditFallRate"}) {
            // Blank text is the off switch of the clip level, so only the fall-rate editor gets
            // the blank row.
            if (t.isEmpty() && QByteArray(e) == "EditClipLevel")
                continue;
            QTest::addRow("%s \"%s\"", e, qPrintable(t.left(12)))
                << QByteArray(e) << t << QStringLiteral("\"%1\" is an invalid float").arg(t);
        }
    }
    // These texts are short, so the row names use them in full.
    for (const QString &t : {QString(), QStringLiteral("abc"), QStringLiteral("1.5"), QStringLiteral("2147483648")}) {
        QTest::addRow("EditPeakHoldTime \"%s\"", qPrintable(t))
            << QByteArray("EditPeakHoldTime") << t << QStringLiteral("\"%1\" is an invalid integer").arg(t);
    }
}

// Text that is not a number: the standard handler shows the conversion
// error, and nothing changes.
void tst_LedMeterConfigurator::badText()
{
    QFETCH(QByteArray, editor);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QString before = BuildCodeSnippet(meter());
    QSignalSpy changes(meter(), &TLedMeter::OnChange);
    // enter presses Return after typing the text.
    enter(edit(editor.constData()), text);
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(changes.count(), 0);
    QCOMPARE(BuildCodeSnippet(meter()), before);
    // Nothing changed, so nothing rewrites the edit, and the bad text stays on show.
    QCOMPARE(edit(editor.constData())->text(), text);
}

void tst_LedMeterConfigurator::barCountZero()
{
    // On a one-bar meter 0 changes nothing, and the edit keeps showing it.
    enter(edit("EditBarcount"), QStringLiteral("0"));
    QCOMPARE(meter()->BarCount(), 1);
    // Nothing changed, so no refresh rewrites the 0; compare the negative-interval row of editors.
    QCOMPARE(edit("EditBarcount")->text(), QStringLiteral("0"));
    // On a two-bar meter the meter drops to one bar and the edit shows 1.
    enter(edit("EditBarcount"), QStringLiteral("2"));
    QCOMPARE(meter()->BarCount(), 2);
    enter(edit("EditBarcount"), QStringLiteral("0"));
    // Here the count changes from 2 to 1, and the refresh after that change rewrites the edit to
    // 1.
    QCOMPARE(meter()->BarCount(), 1);
    QCOMPARE(edit("EditBarcount")->text(), QStringLiteral("1"));
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::returnAndEscape()
{
    enter(edit("EditBarcount"), QStringLiteral("4"));
    // The spy starts after the four-bar change, so it counts only what the keys below cause.
    QSignalSpy changes(meter(), &TLedMeter::OnChange);
    // Return in an edit without a handler (the read-only level), and in one
    // whose text is bad, clicks no button (Ramp would change the levels).
    edit("EditLevel")->setFocus();
    QTest::keyClick(edit("EditLevel"), Qt::Key_Return);
    // "x" is bad text, so it raises the one message counted below.
    enter(edit("EditGapSize"), QStringLiteral("x"));
    QCOMPARE(m_messages.size(), 1);
    // Escape leaves the window open.
    QTest::keyClick(edit("EditBarcount"), Qt::Key_Escape);
    QTest::keyClick(MainDialog, Qt::Key_Escape);
    QTest::keyClick(PreviewDialog, Qt::Key_Escape);
    QVERIFY(MainDialog->isVisible());
    QVERIFY(PreviewDialog->isVisible());
    // No OnChange fired, so neither Return nor Escape triggered any button.
    QCOMPARE(changes.count(), 0);
    // All four bars are still at 0, so Ramp did not run.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(meter()->Levels(i), 0.0f);
    // Other keys reach the edit.
    auto *e = edit("EditSegmentSize");
    e->setFocus();
    // Moves the cursor to the end without selecting, so Backspace removes the 8 and then 9 is
    // typed.
    e->end(false);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, "9");
    QCOMPARE(e->text(), QStringLiteral("9"));
    // Without Return the typed text stays in the edit, and the meter keeps 8.
    QCOMPARE(meter()->SegmentSize(), 8);
}

void tst_LedMeterConfigurator::editLevelIsDisplayOnly()
{
    // A level set from code updates the display edit, shown with two decimals.
    meter()->SetLevel(0.25f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.25"));
    // Read-only: typing and Enter change neither the text nor the meter.
    QVERIFY(edit("EditLevel")->isReadOnly());
    edit("EditLevel")->setFocus();
    QTest::keyClicks(edit("EditLevel"), QStringLiteral("0.8"));
    QTest::keyClick(edit("EditLevel"), Qt::Key_Return);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.25"));
    QCOMPARE(meter()->Level(), 0.25f);
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::radioButtons()
{
    click(control<QRadioButton>("RadioButtonBiDirectional"));
    QCOMPARE(meter()->Style(), TLedMeter::lsBiDirectional);
    // Switching to bi-directional also moves the minimum to -1, and the edit shows it.
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("-1.00"));
    QVERIFY(paneText().contains("Style              := lsBiDirectional;"));
    click(control<QRadioButton>("RadioButtonNormal"));
    QCOMPARE(meter()->Style(), TLedMeter::lsNormal);

    click(control<QRadioButton>("RadioButtonHorizontal"));
    QCOMPARE(meter()->Orientation(), TLedMeter::loHorizontal);
    QVERIFY(control<QRadioButton>("RadioButtonHorizontal")->isChecked());
    QVERIFY(!control<QRadioButton>("RadioButtonVertical")->isChecked());
    // The meter still fills the preview's panel, once the panel's layout has
    // served the meter's request.
    QTRY_COMPARE(meter()->geometry(), QRect(11, 11, 22, 281));
    click(control<QRadioButton>("RadioButtonVertical"));
    QCOMPARE(meter()->Orientation(), TLedMeter::loVertical);

    // Keyboard: the arrow keys move the choice within a group.
    auto *normal = control<QRadioButton>("RadioButtonNormal");
    normal->setFocus();
    // Down from Normal checks the next button of its group, Bi-directional, and the meter takes it
    // at once.
    QTest::keyClick(normal, Qt::Key_Down);
    QCOMPARE(meter()->Style(), TLedMeter::lsBiDirectional);
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::autoZeroEditors()
{
    click(control<QCheckBox>("CheckBoxAutoZero"));
    QVERIFY(meter()->AutoZero());
    QVERIFY(paneText().contains("AutoZero           := true;"));
    enter(edit("EditAutoZeroInterval"), QStringLiteral("75"));
    // The dialog passes the new interval to the running timer.
    QCOMPARE(meter()->AutoZeroTimerObject()->interval(), 75);
    // No OnChange, but the dialog rebuilds the snippet after its own edit.
    QVERIFY(paneText().contains("AutoZeroInterval   := 75;"));
    // Switching AutoZero off fires OnChange, and the snippet rebuilt then still carries the 75.
    click(control<QCheckBox>("CheckBoxAutoZero"));
    QVERIFY(!meter()->AutoZero());
    QVERIFY(paneText().contains("AutoZeroInterval   := 75;"));
}

void tst_LedMeterConfigurator::nodeList()
{
    selectNode(1);
    QCOMPARE(edit("EditColorNodeLevel")->text(), QStringLiteral("0.75"));
    // Node 1's OnColor $0FE4F0 shows as QColor(0xF0, 0xE4, 0x0F): the stored value holds red in
    // its low byte.
    QCOMPARE(panelColor("PanelColorOn"), QColor(0xF0, 0xE4, 0x0F));
    QCOMPARE(panelColor("PanelColorOff"), QColor(0x40, 0x20, 0x00));
    // Keyboard moves the selection, and shows the node.
    QTest::keyClick(control<QListWidget>("ListBoxColorNodes"), Qt::Key_Down);
    QCOMPARE(MainDialog->SelectedColorNode(), 2);
    QCOMPARE(edit("EditColorNodeLevel")->text(), QStringLiteral("1.00"));
    // $0000FF shows as pure red.
    QCOMPARE(panelColor("PanelColorOn"), QColor(0xFF, 0, 0));

    // After any change of the meter no item is selected, and the node
    // editors show no node: empty, button-face panels, all disabled.
    meter()->SetLevel(0.5f);
    QCOMPARE(MainDialog->SelectedColorNode(), -1);
    QCOMPARE(panelColor("PanelColorOn"), DisplayControls::ColorToQColor(DisplayControls::clBtnFace));
    QCOMPARE(panelColor("PanelColorOff"), DisplayControls::ColorToQColor(DisplayControls::clBtnFace));
    QCOMPARE(edit("EditColorNodeLevel")->text(), QString());
    QVERIFY(!control<QWidget>("PanelColorOn")->isEnabled());
    // A further change with nothing selected keeps the panels blank and leaves the list texts as
    // they were.
    meter()->SetLevel(0.6f);
    QCOMPARE(panelColor("PanelColorOn"), DisplayControls::ColorToQColor(DisplayControls::clBtnFace));
    QCOMPARE(listTexts(), QStringList({"0.50", "0.75", "1.00"}));
}

void tst_LedMeterConfigurator::nodeListDrawing()
{
    auto *list = control<QListWidget>("ListBoxColorNodes");
    // Row 2 is selected, so its background is the Highlight colour checked below.
    selectNode(2);
    const QImage image = list->viewport()->grab().toImage();
    // Every row is ColorNodeItemHeight pixels tall.
    const int h = MainDialog->ColorNodeItemHeight();
    QCOMPARE(list->visualItemRect(list->item(0)).height(), h);
    for (int row = 0; row < 3; ++row) {
        const QRect r = list->visualItemRect(list->item(row));
        const TColorNode *node = meter()->ColorNodes()->Items(row);
        // The bright swatch: from right - 3h/2 + 2 to right - 2; the dark one
        // its width plus 2 pixels further left.
        const int right = r.right() + 1;
        // For example, with h = 16 the bright swatch runs from right - 22 to right - 3 (20 pixels
        // wide), and the dark one from right - 44 to right - 25.
        const int brightLeft = right - (3 * h) / 2 + 2;
        const int brightRight = right - 2;
        const int width = brightRight - brightLeft;
        const int y = r.top() + h / 2;
        // Both ends of each swatch are sampled, at mid-height of the row.
        QCOMPARE(image.pixel(brightLeft, y), DisplayControls::ColorToOpaquePixel(node->OnColor()));
        QCOMPARE(image.pixel(brightRight - 1, y), DisplayControls::ColorToOpaquePixel(node->OnColor()));
        QCOMPARE(image.pixel(brightLeft - 2 - width, y), DisplayControls::ColorToOpaquePixel(node->OffColor()));
        QCOMPARE(image.pixel(brightLeft - 3, y), DisplayControls::ColorToOpaquePixel(node->OffColor()));
        // Between the swatches, and around them: the item's background.
        const QRgb background = list->palette().color(row == 2 ? QPalette::Highlight : QPalette::Base).rgb();
        // These are the pixel between the swatches, the row's top edge above the bright swatch,
        // and the row's last column.
        QCOMPARE(image.pixel(brightLeft - 1, y), background);
        QCOMPARE(image.pixel(brightLeft, r.top()), background);
        QCOMPARE(image.pixel(right - 1, y), background);
    }
}

void tst_LedMeterConfigurator::nodeLevelEditor()
{
    QSignalSpy changes(meter(), &TLedMeter::OnChange);
    // Nothing selected: the editor is disabled, and nothing happens.
    QVERIFY(!edit("EditColorNodeLevel")->isEnabled());
    // The editor is disabled, so typing into it changes nothing.
    QTest::keyClicks(edit("EditColorNodeLevel"), QStringLiteral("0.3"));
    QTest::keyClick(edit("EditColorNodeLevel"), Qt::Key_Return);
    QCOMPARE(edit("EditColorNodeLevel")->text(), QString());
    QCOMPARE(changes.count(), 0);
    selectNode(0);
    // Text that does not convert is ignored without a message.
    for (const QString &bad : {QString(), QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral("1e400"),
                               QStringLiteral("1e39"), QString(3000, u'9') + u'x'}) {
        enter(edit("EditColorNodeLevel"), bad);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(MainDialog->SelectedColorNode(), 0);
    }
    QVERIFY(m_messages.isEmpty());
    enter(edit("EditColorNodeLevel"), QStringLiteral("0.4"));
    QCOMPARE(meter()->ColorNodes()->Items(0)->Level(), 0.4f);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(listTexts(), QStringList({"0.40", "0.75", "1.00"}));
    // A successful change deselects the row, as any change of the meter does (see nodeList).
    QCOMPARE(MainDialog->SelectedColorNode(), -1);
    QVERIFY(paneText().contains("Level := 0.40;"));
}

void tst_LedMeterConfigurator::colourPanels()
{
    int calls = 0;
    TGraphicsColor shown = 0;
    QStringList customColors;
    TGraphicsColor pick = 0x00FF00;
    bool confirm = true;
    // The hook receives the dialog when it is executed. It records the colour and custom colours
    // the dialog opened with, sets pick as the chosen colour, and returns confirm as the user's
    // answer.
    TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
        ++calls;
        shown = dialog.Color();
        customColors = dialog.CustomColors();
        dialog.SetColor(pick);
        return confirm;
    });
    auto *on = control<QWidget>("PanelColorOn");
    auto *off = control<QWidget>("PanelColorOff");
    // Nothing selected: nothing happens.
    QTest::mouseClick(on, Qt::LeftButton);
    QTest::mouseClick(off, Qt::LeftButton);
    QCOMPARE(calls, 0);

    selectNode(2);
    QTest::mouseClick(on, Qt::LeftButton);
    QCOMPARE(calls, 1);
    // The dialog opens on the node's current OnColor.
    QCOMPARE(shown, TGraphicsColor(0x0000FF));
    QCOMPARE(customColors, TColorDialog::StandardCustomColors());
    QCOMPARE(meter()->ColorNodes()->Items(2)->OnColor(), TGraphicsColor(0x00FF00));
    QVERIFY(paneText().contains("OnColor := $00FF00;"));

    selectNode(1);
    // A cancelled dialog leaves the node's colour unchanged, even though a colour was picked in
    // it.
    confirm = false;
    QTest::mouseClick(off, Qt::LeftButton);
    QCOMPARE(calls, 2);
    QCOMPARE(shown, TGraphicsColor(0x002040));
    QCOMPARE(meter()->ColorNodes()->Items(1)->OffColor(), TGraphicsColor(0x002040));
    confirm = true;
    pick = 0x123456;
    QTest::mouseClick(off, Qt::LeftButton);
    QCOMPARE(meter()->ColorNodes()->Items(1)->OffColor(), TGraphicsColor(0x123456));
    // The right button does not click.
    selectNode(0);
    QTest::mouseClick(on, Qt::RightButton);
    // Still 3 from the left clicks above: the right click opened nothing.
    QCOMPARE(calls, 3);
    QVERIFY(m_messages.isEmpty());
}

// The colour panels are buttons for the keyboard too: Tab reaches them, and
// Space or Enter opens the colour dialog for the selected node.
void tst_LedMeterConfigurator::colourPanelsByKeyboard()
{
    int calls = 0;
    TGraphicsColor pick = 0x00FF00;
    TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
        ++calls;
        dialog.SetColor(pick);
        return true;
    });
    // Keyboard focus moves by Tab only in the active window.
    MainDialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainDialog));
    auto *on = control<QWidget>("PanelColorOn");
    auto *off = control<QWidget>("PanelColorOff");
    QCOMPARE(on->accessibleName(), QStringLiteral("Bright colour"));
    QCOMPARE(off->accessibleName(), QStringLiteral("Dark colour"));

    selectNode(1);
    edit("EditColorNodeLevel")->setFocus();
    // Tab from the node-level edit lands on the bright panel, its successor in the tab order
    // checked in mainWindow.
    QTest::keyClick(edit("EditColorNodeLevel"), Qt::Key_Tab);
    QVERIFY(on->hasFocus());
    QTest::keyClick(on, Qt::Key_Space);
    QCOMPARE(calls, 1);
    QCOMPARE(meter()->ColorNodes()->Items(1)->OnColor(), TGraphicsColor(0x00FF00));

    selectNode(2);
    on->setFocus();
    QTest::keyClick(on, Qt::Key_Tab);
    QVERIFY(off->hasFocus());
    pick = 0x123456;
    // Return opens the dialog as Space does.
    QTest::keyClick(off, Qt::Key_Return);
    QCOMPARE(calls, 2);
    QCOMPARE(meter()->ColorNodes()->Items(2)->OffColor(), TGraphicsColor(0x123456));
    // Nothing selected now: the keys do nothing.
    QTest::keyClick(off, Qt::Key_Enter);
    QCOMPARE(calls, 2);
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::addNode()
{
    const QColor background = MainDialog->palette().color(QPalette::Window);
    click(control<QPushButton>("ButtonAddColorNode"));
    TColorNodeCollection *nodes = meter()->ColorNodes();
    // The new node goes to the end at 11.0 and becomes MaxLevel. The second one below gets 21: 10
    // above the previous top each time.
    QCOMPARE(nodes->Count(), 4);
    QCOMPARE(nodes->Items(3)->Level(), 11.0f);
    QCOMPARE(nodes->Items(3)->OnColor(), TColorNode::DefaultOnColor);
    QCOMPARE(nodes->Items(3)->OffColor(), TColorNode::DefaultOffColor);
    QCOMPARE(meter()->MaxLevel(), 11.0f);
    QCOMPARE(listTexts(), QStringList({"0.50", "0.75", "1.00", "11.00"}));
    // Unlike other changes, adding a node selects its row.
    QCOMPARE(MainDialog->SelectedColorNode(), 3);
    QCOMPARE(edit("EditColorNodeLevel")->text(), QStringLiteral("11.00"));
    QCOMPARE(panelColor("PanelColorOn"), DisplayControls::ColorToQColor(TColorNode::DefaultOnColor));
    QCOMPARE(paneText().count(QStringLiteral("with ColorNodes.Add")), 4);
    // The window keeps its colour.
    QCOMPARE(MainDialog->palette().color(QPalette::Window), background);
    click(control<QPushButton>("ButtonAddColorNode"));
    QCOMPARE(nodes->Items(4)->Level(), 21.0f);
}

void tst_LedMeterConfigurator::deleteNode()
{
    auto *del = control<QPushButton>("ButtonDelColorNode");
    selectNode(0);
    click(del);
    QCOMPARE(listTexts(), QStringList({"0.75", "1.00"}));
    click(del); // nothing selected: the last node goes
    QCOMPARE(listTexts(), QStringList({"0.75"}));
    click(del); // the last node stays
    QCOMPARE(listTexts(), QStringList({"0.75"}));
    // The Simple scheme has a single node, which also stays.
    click(control<QPushButton>("ButtonSimpleScheme"));
    click(del);
    QCOMPARE(meter()->ColorNodes()->Count(), 1);
}

void tst_LedMeterConfigurator::schemes()
{
    click(control<QPushButton>("ButtonRainbowScheme"));
    QCOMPARE(meter()->ColorNodes()->Count(), 6);
    // Rainbow has six nodes at sixths of the scale, shown with two decimals.
    QCOMPARE(listTexts(), QStringList({"0.17", "0.33", "0.50", "0.67", "0.83", "1.00"}));
    click(control<QPushButton>("ButtonSimpleScheme"));
    QCOMPARE(listTexts(), QStringList({"1.00"}));
    click(control<QPushButton>("ButtonSoundScheme"));
    // The Sound scheme restores the start snippet exactly.
    QCOMPARE(paneText(), withoutCR(kDefaultSnippet));
}

void tst_LedMeterConfigurator::ramp()
{
    enter(edit("EditBarcount"), QStringLiteral("4"));
    click(control<QPushButton>("ButtonRamp"));
    // Bar i gets the top minus i/n of the range. With four bars on 0 to 1 that is 1, 0.75, 0.5,
    // 0.25; with minimum -1 it is 1, 0.5, 0, -0.5.
    QCOMPARE(meter()->Levels(0), 1.0f);
    QCOMPARE(meter()->Levels(1), 0.75f);
    QCOMPARE(meter()->Levels(2), 0.5f);
    QCOMPARE(meter()->Levels(3), 0.25f);
    // The level editor shows bar 0.
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("1.00"));
    // With a minimum: n-th parts of the range above it.
    enter(edit("EditMinLevel"), QStringLiteral("-1"));
    click(control<QPushButton>("ButtonRamp"));
    QCOMPARE(meter()->Levels(0), 1.0f);
    QCOMPARE(meter()->Levels(1), 0.5f);
    QCOMPARE(meter()->Levels(3), -0.5f);
}

void tst_LedMeterConfigurator::sinus()
{
    enter(edit("EditBarcount"), QStringLiteral("4"));
    click(control<QPushButton>("ButtonSinus"));
    // Four bars over one period, starting at the middle: 0.5, 1, 0.5, 0 on the 0 to 1 scale, and
    // 0, 1, 0, -1 on -1 to 1.
    const float expected[] = {0.5f, 1.0f, 0.5f, 0.0f};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(meter()->Levels(i) - expected[i]) < 1e-6f, qPrintable(QString::number(i)));
    // Bars 0 and 1 must also match exactly, not only within 1e-6.
    QCOMPARE(meter()->Levels(0), 0.5f);
    QCOMPARE(meter()->Levels(1), 1.0f);

    click(control<QRadioButton>("RadioButtonBiDirectional"));
    click(control<QPushButton>("ButtonSinus"));
    const float bi[] = {0.0f, 1.0f, 0.0f, -1.0f};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(meter()->Levels(i) - bi[i]) < 1e-6f, qPrintable(QString::number(i)));
}

void tst_LedMeterConfigurator::rampWithAutoZero()
{
    enter(edit("EditBarcount"), QStringLiteral("3"));
    click(control<QCheckBox>("CheckBoxAutoZero"));
    click(control<QPushButton>("ButtonRamp"));
    // Ramp's writes start the timer.
    QVERIFY(meter()->AutoZeroTimerObject()->isActive());
    int ticks = 0;
    while (meter()->AutoZeroTimerObject()->isActive() && ticks < 20) {
        meter()->AutoZeroTimer();
        ++ticks;
    }
    // A full-scale bar needs ten ticks, eleven through float rounding; the loop would allow up to
    // 20.
    QVERIFY(ticks <= 11);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(meter()->Levels(i), 0.0f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.00"));

    // And through the real timer.
    enter(edit("EditAutoZeroInterval"), QStringLiteral("1"));
    click(control<QPushButton>("ButtonSinus"));
    QTRY_VERIFY(!meter()->AutoZeroTimerObject()->isActive());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(meter()->Levels(i), 0.0f);
}

void tst_LedMeterConfigurator::peakEditorsAtStart()
{
    QVERIFY(!control<QCheckBox>("CheckBoxPeakHold")->isChecked());
    QCOMPARE(control<QCheckBox>("CheckBoxPeakHold")->text(), QStringLiteral("Peak Hold"));
    QCOMPARE(edit("EditPeakHoldTime")->text(), QStringLiteral("1000"));
    // An empty clip level means the indicator is off, which the placeholder says.
    QCOMPARE(edit("EditClipLevel")->text(), QString());
    QCOMPARE(edit("EditClipLevel")->placeholderText(), QStringLiteral("off"));
    QCOMPARE(panelColor("PanelClipColor"), QColor(Qt::red));
    QCOMPARE(edit("EditFallRate")->text(), QStringLiteral("0.00"));
    // Every editor has its label, which names it for a screen reader.
    for (const char *name : {"EditPeakHoldTime", "EditClipLevel", "PanelClipColor", "EditFallRate"}) {
        bool labelled = false;
        for (QLabel *label : MainDialog->findChildren<QLabel *>())
            labelled = labelled || label->buddy() == control<QWidget>(name);
        QVERIFY2(labelled, name);
    }
    // The group lies beside the Level group, below the colour nodes, and
    // clear of every other group.
    const QRect peaks = control<QGroupBox>("GroupBoxPeaks")->geometry();
    for (const char *other : {"GroupBoxBars", "GroupBoxStyle", "GroupBoxOrientation", "GroupBoxLevel",
                              "GroupBoxColorNodes", "GroupBoxCode"})
        QVERIFY2(!peaks.intersects(control<QGroupBox>(other)->geometry()), other);
    QVERIFY(MainDialog->rect().contains(peaks));
}

void tst_LedMeterConfigurator::peakHoldCheckBox()
{
    click(control<QCheckBox>("CheckBoxPeakHold"));
    QVERIFY(meter()->PeakHold());
    // Hold time 0, then a rise to 0.8 and a drop to 0.1: the peak still reads 0.8 right after the
    // drop.
    enter(edit("EditPeakHoldTime"), QStringLiteral("0"));
    meter()->SetLevel(0.8f);
    meter()->SetLevel(0.1f);
    QCOMPARE(meter()->Peak(0), 0.8f);
    // The meter's own change shows in the box.
    meter()->SetPeakHold(false);
    QVERIFY(!control<QCheckBox>("CheckBoxPeakHold")->isChecked());
    // Switching hold off clears the peak to NaN.
    QVERIFY(std::isnan(meter()->Peak(0)));
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::clipLevelOff()
{
    enter(edit("EditClipLevel"), QStringLiteral("0.5"));
    QCOMPARE(meter()->ClipLevel(), 0.5f);
    meter()->SetLevel(0.7f);
    // 0.7 lies above the 0.5 clip level, so bar 0's indicator latches.
    QVERIFY(meter()->Clipped(0));
    // Blank text: off, and the latched indicator goes with it.
    enter(edit("EditClipLevel"), QStringLiteral("  "));
    QVERIFY(std::isnan(meter()->ClipLevel()));
    QVERIFY(!meter()->Clipped(0));
    QCOMPARE(edit("EditClipLevel")->text(), QString());
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::clipColourPanel()
{
    int calls = 0;
    TGraphicsColor shown = 0;
    // The first click answers Cancel, the second OK.
    bool confirm = false;
    TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
        ++calls;
        shown = dialog.Color();
        dialog.SetColor(0xFF8000);
        return confirm;
    });
    auto *panel = control<QWidget>("PanelClipColor");
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(calls, 1);
    QCOMPARE(shown, TLedMeter::DefaultClipColor);
    // After Cancel the meter keeps its default clip colour.
    QCOMPARE(meter()->ClipColor(), TLedMeter::DefaultClipColor);
    confirm = true;
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(meter()->ClipColor(), TGraphicsColor(0xFF8000));
    // 0xFF8000 shows as QColor(0x00, 0x80, 0xFF), the low byte being red.
    QCOMPARE(panelColor("PanelClipColor"), QColor(0x00, 0x80, 0xFF));
    // By keyboard as well.
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Space);
    // Space on the focused panel opens the dialog a third time.
    QCOMPARE(calls, 3);
}

void tst_LedMeterConfigurator::rampAndSinusLatchTheClip()
{
    // With a clip level the test buttons show the indicators latch; the
    // levels they set stay as they are without one.
    enter(edit("EditBarcount"), QStringLiteral("4"));
    enter(edit("EditClipLevel"), QStringLiteral("0.9"));
    QSignalSpy clips(meter(), &TLedMeter::OnClip);
    click(control<QPushButton>("ButtonRamp"));
    QCOMPARE(meter()->Levels(0), 1.0f);
    QCOMPARE(meter()->Levels(1), 0.75f);
    QCOMPARE(meter()->Levels(3), 0.25f);
    // Against a clip level of 0.9 only bar 0's level of 1 clips, giving one OnClip whose second
    // argument is 0; after Sinus it is 1.
    QCOMPARE(clips.count(), 1);
    QCOMPARE(clips.at(0).at(1).toInt(), 0);
    QVERIFY(meter()->Clipped(0));
    QVERIFY(!meter()->Clipped(1));
    // Each run latches anew.
    click(control<QPushButton>("ButtonRamp"));
    QCOMPARE(clips.count(), 2);
    // Sinus gives 0.5, 1, 0.5, 0, so bar 1 clips and bar 0's latch from Ramp is gone.
    click(control<QPushButton>("ButtonSinus"));
    QCOMPARE(meter()->Levels(1), 1.0f);
    QCOMPARE(clips.count(), 3);
    QCOMPARE(clips.at(2).at(1).toInt(), 1);
    QVERIFY(!meter()->Clipped(0));
    QVERIFY(meter()->Clipped(1));
    // What the preview shows: the last segment of bar 1 in the clip colour.
    QImage image(meter()->size(), QImage::Format_RGB32);
    // An empty region renders the whole widget.
    meter()->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const TLedMeterGeometry g(meter()->size(), *meter());
    // The image rendered before this keeps red. Rendering again after the change gives yellow, so
    // the clip segment takes its colour from ClipColor.
    meter()->SetClipColor(0x00FFFF);
    QImage yellow(meter()->size(), QImage::Format_RGB32);
    meter()->render(&yellow, QPoint(), QRegion(), QWidget::RenderFlags());
    const QPoint top = g.SegmentClientRect(1, g.ClipSegment(false)).center();
    QCOMPARE(yellow.pixelColor(top), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(top), QColor(Qt::red));
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::peaksLeaveThePascalSnippet()
{
    // The Pascal snippet has no lines for these settings.
    click(control<QCheckBox>("CheckBoxPeakHold"));
    enter(edit("EditPeakHoldTime"), QStringLiteral("300"));
    enter(edit("EditClipLevel"), QStringLiteral("0.95"));
    enter(edit("EditFallRate"), QStringLiteral("2.5"));
    QCOMPARE(BuildCodeSnippet(meter()), kDefaultSnippet);
    QCOMPARE(paneText(), withoutCR(kDefaultSnippet));
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::mouseClicks()
{
    TLedMeter *m = meter();
    // Each segment is 10 pixels, counted up from y 280.
    const float step = 1.0f / 27.0f;                           // 28 segments on a scale from 0 to 1
    // y 277 lies in the bottom segment, level 0.
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 277)); // bottom segment
    QCOMPARE(m->Level(), 0.0f);
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 5)); // top segment
    QCOMPARE(m->Level(), 27.0f * step);
    QVERIFY(std::fabs(m->Level() - 1.0f) < 1e-6f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("1.00"));
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 150)); // segment (280 - 150) / 10 = 13
    QCOMPARE(m->Level(), 13.0f * step);
    // Outside the segment area: nothing.
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 280));
    QCOMPARE(m->Level(), 13.0f * step);
    // Any button sets a level.
    QTest::mouseClick(m, Qt::RightButton, {}, QPoint(10, 250));
    // (280 - 250) / 10 = 3.
    QCOMPARE(m->Level(), 3.0f * step);
    QTest::mouseClick(m, Qt::MiddleButton, Qt::ShiftModifier, QPoint(10, 260));
    // (280 - 260) / 10 = 2; a modifier does not matter on a click.
    QCOMPARE(m->Level(), 2.0f * step);
    // Bi-directional: the signed distance from the centre segment.
    click(control<QRadioButton>("RadioButtonBiDirectional"));
    // Bi-directional has one segment fewer: 27, with segment 13 at the centre.
    QCOMPARE(TLedMeterGeometry(m->size(), *m).SegmentCount(), 27);
    // 27 segments, offset 5: the segment area of LevelAt is y 5 to 274.
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 270)); // segment 0
    // The bottom segment is the most negative level, -1.
    QCOMPARE(m->Level(), -1.0f);
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 140)); // segment 13, the centre
    QCOMPARE(m->Level(), 0.0f);
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 5)); // first row: segment 27
    // Fourteen steps of 1/13 above the centre, so the level exceeds 1.
    QCOMPARE(m->Level(), 14.0f * (1.0f / 13.0f));
    QVERIFY(m_messages.isEmpty());
}

void tst_LedMeterConfigurator::mouseDrags()
{
    TLedMeter *m = meter();
    const float step = 1.0f / 27.0f;
    // Left button alone: every move sets the level.
    sendMouse(m, QEvent::MouseButtonPress, QPoint(10, 275), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m->Level(), 0.0f);
    // (280 - 205) / 10 = 7.5, which lies in segment 7.
    sendMouse(m, QEvent::MouseMove, QPoint(10, 205), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m->Level(), 7.0f * step);
    sendMouse(m, QEvent::MouseMove, QPoint(10, 400), Qt::NoButton, Qt::LeftButton); // outside
    QCOMPARE(m->Level(), 7.0f * step);
    // A modifier held while dragging: nothing after the press.
    for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // Each move carries a modifier, and the level stays at 7 steps.
        sendMouse(m, QEvent::MouseMove, QPoint(10, 105), Qt::NoButton, Qt::LeftButton, mod);
        QCOMPARE(m->Level(), 7.0f * step);
    }
    sendMouse(m, QEvent::MouseButtonRelease, QPoint(10, 105), Qt::LeftButton, Qt::NoButton);
    // Right button: the press sets, the drag does not.
    sendMouse(m, QEvent::MouseButtonPress, QPoint(10, 255), Qt::RightButton, Qt::RightButton);
    // (280 - 255) / 10 = 2.5, which lies in segment 2.
    QCOMPARE(m->Level(), 2.0f * step);
    sendMouse(m, QEvent::MouseMove, QPoint(10, 105), Qt::NoButton, Qt::RightButton);
    QCOMPARE(m->Level(), 2.0f * step);
    // Two buttons held: no drag either.
    sendMouse(m, QEvent::MouseMove, QPoint(10, 105), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(m->Level(), 2.0f * step);
    sendMouse(m, QEvent::MouseButtonRelease, QPoint(10, 105), Qt::RightButton, Qt::NoButton);
    // A move without a button does nothing.
    sendMouse(m, QEvent::MouseMove, QPoint(10, 5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m->Level(), 2.0f * step);
}

void tst_LedMeterConfigurator::mouseOnTwoBars()
{
    enter(edit("EditBarcount"), QStringLiteral("2"));
    TLedMeter *m = meter();
    // Two bars share 22 pixels: x 5 lies on bar 0 and x 17 on bar 1. Only the clicked bar changes.
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(5, 150));
    // y 150 gives segment 13, and y 50 gives (280 - 50) / 10 = 23.
    QCOMPARE(m->Levels(0), 13.0f / 27.0f);
    QCOMPARE(m->Levels(1), 0.0f);
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(17, 50));
    QCOMPARE(m->Levels(0), 13.0f / 27.0f);
    QCOMPARE(m->Levels(1), 23.0f * (1.0f / 27.0f));
}

void tst_LedMeterConfigurator::resizingThePreview()
{
    using namespace TestLedMeterAccess;
    TLedMeter *m = meter();
    // The layout is built before its segment count is read.
    updateLayout(m);
    QCOMPARE(layoutGeometry(m).SegmentCount(), 28);
    // The extra 200 pixels of height pass to the panel (303 to 503) and to the meter (281 to 481).
    PreviewDialog->resize(124, 663);
    QCOMPARE(control<QWidget>("PanelPreview")->size(), QSize(44, 503));
    QCOMPARE(m->size(), QSize(22, 481));
    updateLayout(m);
    // 48 segments instead of 28: 20 more for 200 pixels, 10 per segment.
    QCOMPARE(layoutGeometry(m).SegmentCount(), 48);
    PreviewDialog->resize(200, 463);
    // The extra 76 pixels of width go to the meter: 22 + 76 = 98.
    QCOMPARE(m->size(), QSize(98, 281));
    QCOMPARE(layoutGeometry(m).BarWidth(), qint64(22)); // not yet recomputed
    updateLayout(m);
    QCOMPARE(layoutGeometry(m).BarWidth(), qint64(98));
    // The minimum size of the window.
    PreviewDialog->resize(50, 50);
    // A resize below the minimum is held at 124 x 160.
    QCOMPARE(PreviewDialog->size(), QSize(124, 160));
}

void tst_LedMeterConfigurator::copy()
{
    // The clipboard is cleared first, so stale text cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    click(control<QPushButton>("ButtonCopy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), paneText());
    QCOMPARE(QGuiApplication::clipboard()->text(), withoutCR(kDefaultSnippet));
}

void tst_LedMeterConfigurator::closeMainFirst()
{
    // AutoZero with a 1 ms interval and Ramp leave the timer running while the windows close.
    click(control<QCheckBox>("CheckBoxAutoZero"));
    enter(edit("EditAutoZeroInterval"), QStringLiteral("1"));
    click(control<QPushButton>("ButtonRamp"));
    QPointer<TLedMeter> m = meter();
    MainDialog->close();
    // Deleting the dialog resets the global to null.
    delete MainDialog;
    QVERIFY(!MainDialog);
    QVERIFY(m.isNull()); // freed with its owner
    QVERIFY(!PreviewDialog->LedMeter());
    // The event loop runs and the preview repaints with no meter; nothing may reach the freed
    // meter.
    QTest::qWait(10);
    PreviewDialog->update();
    QTest::qWait(10);
    delete PreviewDialog;
    QVERIFY(!PreviewDialog);
}

void tst_LedMeterConfigurator::closePreviewFirst()
{
    click(control<QCheckBox>("CheckBoxAutoZero"));
    enter(edit("EditAutoZeroInterval"), QStringLiteral("1"));
    click(control<QPushButton>("ButtonRamp"));
    QPointer<TLedMeter> m = meter();
    PreviewDialog->close();
    delete PreviewDialog;
    QVERIFY(!PreviewDialog);
    // The meter went back to its owner, which still works with it.
    QVERIFY(!m.isNull());
    // The meter is unparented, and therefore hidden.
    QVERIFY(!m->parent());
    QVERIFY(!m->isVisible());
    // The timer still brings the levels to rest, and the level editor follows.
    QTRY_VERIFY(!m->AutoZeroTimerObject()->isActive());
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.00"));
    click(control<QPushButton>("ButtonRamp"));
    QCOMPARE(m->Level(), 1.0f);
    // Deleting the main dialog frees the unparented meter as well.
    delete MainDialog;
    QVERIFY(m.isNull());
}

void tst_LedMeterConfigurator::closingTheMainWindowEndsTheProgram()
{
    PreviewDialog->close(); // a close from the program itself is obeyed
    QVERIFY(!PreviewDialog->isVisible());
    PreviewDialog->show();
    // The preview does not count towards quitting when the last window closes.
    QVERIFY(!PreviewDialog->testAttribute(Qt::WA_QuitOnClose));

    // The event loop runs until the main dialog is closed; the preview, still
    // open, does not keep the program running.
    qApp->setQuitOnLastWindowClosed(true);
    // The 5-second watchdog ends the loop if closing the main dialog does not, and records that.
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    // The close is queued, so it runs only after exec has started the loop.
    QTimer::singleShot(0, MainDialog, [] { MainDialog->close(); });
    QApplication::exec();
    // Restored, so later tests that close the main window do not end the program.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(!timedOut);
    QVERIFY(!MainDialog->isVisible());
}

int main(int argc, char *argv[])
{
    // The program's TApplication is required, since init sets its message hook.
    TApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the tests close the main window many times
    tst_LedMeterConfigurator test;
    // Records this file's directory as the test's source path.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledmeterconfigurator.moc"
