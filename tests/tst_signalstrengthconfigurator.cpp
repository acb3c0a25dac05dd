// The signal strength configurator, driven through its real dialogs by object
// name: the start state, the five Enter-to-apply editors and their conversion
// errors, the track bar and its round trip with the level editor, the colour
// panels with the colour dialog, by mouse and by keyboard, the size caption,
// the keys a user presses in the main window, and shutting down in either
// order (the sanitizer build checks that the control is freed once).

#include "LocaleScope.h"
#include "configurator_kit/Application.h"
#include "configurator_kit/ColorDialog.h"
#include "configurator_kit/ColorPanel.h"
#include "controls/SignalStrength.h"
#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/PreviewDlg.h"
#include "signal_strength_configurator/Program.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

using namespace SignalStrengthConfigurator;

namespace {

template<class T>
T *child(QWidget *window, const char *name)
{
    if (!window)
        return nullptr;
    return window->findChild<T *>(QString::fromLatin1(name));
}

QLineEdit *edit(const char *name)
{
    return child<QLineEdit>(MainDialog, name);
}
QFrame *mainPanel(const char *name)
{
    return child<QFrame>(MainDialog, name);
}
QSlider *trackBar()
{
    return child<QSlider>(PreviewDialog, "TrackBarLevel");
}
TSignalStrength *control()
{
    return MainDialog ? MainDialog->SignalStrength() : nullptr;
}
TGraphicsColor colorOf(const QWidget *panel)
{
    return Kit::PanelColor(panel);
}

// Where the program's control has its bars.
TSignalStrengthGeometry barGeometry()
{
    const TSignalStrength *c = control();
    return {c->size(), c->BarCount(), c->GapSize(), c->MinLevel(), c->MaxLevel(), c->Level()};
}

// Replaces the text of an edit as a user would, then presses Enter.
void typeAndEnter(QLineEdit *editor, const QString &text, Qt::Key key = Qt::Key_Return)
{
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
}

struct ColorDialogCall
{
    TGraphicsColor shown;
    QStringList customColors;
};

} // namespace

class tst_SignalStrengthConfigurator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formsAndGlobals();
    void startState();
    void layoutOfTheForms();
    void customColorList();

    void editors_data();
    void editors();
    void keypadEnterApplies();
    void typingWithoutEnterChangesNothing();
    void refusedValuesKeepTheTypedText();
    void conversionErrors_data();
    void conversionErrors();
    void decimalComma();

    void trackBarSetsLevel_data();
    void trackBarSetsLevel();
    void trackBarFromKeyboard();
    void levelEditorRoundTrip_data();
    void levelEditorRoundTrip();
    void trackBarWithExtremeBounds();

    void colorPanels_data();
    void colorPanels();
    void colorDialogRemembersLastPick();
    void colorPanelsByKeyboard();

    void sizeCaptionFollowsResize();
    void keysDoNotCloseTheMainWindow();
    void closingMainWindowEndsProgram();
    void programMayClosePreview();

    void shutdownPreviewFirst();
    void shutdownMainFirst();

private:
    QStringList m_messages;
    QList<ColorDialogCall> m_colorCalls;
};

void tst_SignalStrengthConfigurator::init()
{
    m_messages.clear();
    m_colorCalls.clear();
    TApplication::SetMessageHook([this](const QString &message) { m_messages << message; });
    CreateForms();
    MainDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainDialog));
    QVERIFY(QTest::qWaitForWindowExposed(PreviewDialog));
}

void tst_SignalStrengthConfigurator::cleanup()
{
    DestroyForms();
    QVERIFY(!MainDialog);
    QVERIFY(!PreviewDialog);
    TApplication::SetMessageHook({});
    TColorDialog::SetExecuteHook({});
}

void tst_SignalStrengthConfigurator::formsAndGlobals()
{
    QVERIFY(MainDialog);
    QVERIFY(PreviewDialog);
    QCOMPARE(MainDialog->objectName(), QStringLiteral("MainDialog"));
    QCOMPARE(PreviewDialog->objectName(), QStringLiteral("PreviewDialog"));
    // The preview adopted the main dialog's control.
    QVERIFY(control());
    QCOMPARE(PreviewDialog->SignalStrength(), control());
    QCOMPARE(control()->parentWidget(), child<QFrame>(PreviewDialog, "PanelPreview"));
    QVERIFY(control()->isVisible());
    QVERIFY(PreviewDialog->isVisible());
    // No other control was made.
    QCOMPARE(MainDialog->findChildren<TSignalStrength *>().size(), 0);
    QCOMPARE(PreviewDialog->findChildren<TSignalStrength *>().size(), 1);
}

// At start the editors show 0.50, 0.00, 1.00, 4 and 2, the bright panel
// light cyan, the dark panel dark teal, the background black; the track bar
// stands at 50 with two of four bars lit.
void tst_SignalStrengthConfigurator::startState()
{
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.50"));
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("0.00"));
    QCOMPARE(edit("EditMaxLevel")->text(), QStringLiteral("1.00"));
    QCOMPARE(edit("EditBarCount")->text(), QStringLiteral("4"));
    QCOMPARE(edit("EditGapSize")->text(), QStringLiteral("2"));
    QCOMPARE(colorOf(mainPanel("PanelBrightColor")), TGraphicsColor(0xFFFFA4));
    QCOMPARE(colorOf(mainPanel("PanelDarkColor")), TGraphicsColor(0x303018));
    QCOMPARE(colorOf(mainPanel("PanelBackground")), DisplayControls::clBlack);
    QCOMPARE(colorOf(child<QFrame>(PreviewDialog, "PanelPreview")), DisplayControls::clBlack);
    QCOMPARE(trackBar()->value(), 50);
    QCOMPARE(control()->Level(), 0.5f);
    QCOMPARE(control()->LitCount(), 2);
    QCOMPARE(control()->BarCount(), 4);
    QCOMPARE(child<QLabel>(PreviewDialog, "LabelSize")->text(), QStringLiteral("54x54"));

    // What the preview shows: two lit bars of four on black.
    QImage image(PreviewDialog->size(), QImage::Format_RGB32);
    PreviewDialog->render(&image);
    const QPoint origin = control()->mapTo(PreviewDialog, QPoint(0, 0));
    const QRgb on = DisplayControls::ColorToOpaquePixel(0xFFFFA4);
    const QRgb off = DisplayControls::ColorToOpaquePixel(0x303018);
    for (int i = 0; i < 4; ++i) {
        const QRect bar = barGeometry().barRect(i);
        QCOMPARE(image.pixel(origin + bar.bottomLeft()), i < 2 ? on : off);
    }
    QCOMPARE(image.pixel(origin.x() - 1, origin.y() + 10), qRgb(0, 0, 0));
}

void tst_SignalStrengthConfigurator::layoutOfTheForms()
{
    // Main dialog: caption, client size, no maximise, fixed size.
    QCOMPARE(MainDialog->windowTitle(), QStringLiteral("TSignalStrength Configurator"));
    QCOMPARE(MainDialog->size(), QSize(336, 192));
    QCOMPARE(MainDialog->minimumSize(), MainDialog->maximumSize());
    QVERIFY(!(MainDialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(MainDialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(MainDialog->windowFlags() & Qt::WindowSystemMenuHint);

    struct Place
    {
        const char *name;
        QRect rect;
    };
    const Place groups[] = {
        {"GroupBoxLevel", {8, 8, 169, 112}},
        {"GroupBoxBars", {184, 8, 144, 112}},
        {"GroupBoxLayout", {8, 128, 320, 56}},
    };
    for (const Place &p : groups)
        QCOMPARE(child<QGroupBox>(MainDialog, p.name)->geometry(), p.rect);
    QCOMPARE(child<QGroupBox>(MainDialog, "GroupBoxLevel")->title(), QStringLiteral("Level"));
    QCOMPARE(child<QGroupBox>(MainDialog, "GroupBoxBars")->title(), QStringLiteral("Bars"));
    QCOMPARE(child<QGroupBox>(MainDialog, "GroupBoxLayout")->title(), QStringLiteral("Layout"));

    // Components inside the group boxes' client areas.
    const Place components[] = {
        {"EditLevel", {72, 5, 80, 23}},    {"EditMinLevel", {72, 33, 80, 23}},     {"EditMaxLevel", {72, 64, 80, 23}},
        {"EditBarCount", {88, 5, 48, 23}}, {"PanelBrightColor", {88, 34, 48, 20}}, {"PanelDarkColor", {88, 62, 48, 20}},
        {"EditGapSize", {72, 5, 32, 23}},  {"PanelBackground", {264, 5, 48, 20}},
    };
    for (const Place &p : components) {
        QWidget *w = child<QWidget>(MainDialog, p.name);
        QVERIFY2(w, p.name);
        QCOMPARE(w->geometry(), p.rect);
        QVERIFY(qobject_cast<QGroupBox *>(w->parentWidget()->parentWidget()));
    }
    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "Level:"},        {"Label2", "Min Level:"},  {"Label3", "Max Level."}, {"Label4", "Bar Count:"},
        {"Label5", "Bright Color:"}, {"Label6", "Dark Color:"}, {"Label7", "Gap Size:"},  {"Label8", "px"},
        {"Label9", "Background:"},
    };
    for (const auto &[name, caption] : captions)
        QCOMPARE(child<QLabel>(MainDialog, name)->text(), QString::fromLatin1(caption));
    for (const char *name : {"PanelBrightColor", "PanelDarkColor", "PanelBackground"}) {
        QCOMPARE(mainPanel(name)->frameShape(), QFrame::Panel);
        QCOMPARE(mainPanel(name)->frameShadow(), QFrame::Sunken);
    }

    // Preview: caption, size, no title-bar buttons, on top; centred on the
    // main dialog it would hide it, so it opens beside it (or, on this small
    // screen, where it covers none of it).
    QCOMPARE(PreviewDialog->windowTitle(), QStringLiteral("TSignalStrength Preview"));
    QCOMPARE(PreviewDialog->size(), QSize(284, 284));
    const Qt::WindowFlags flags = PreviewDialog->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags &
              (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
               Qt::WindowSystemMenuHint)));
    QVERIFY(!PreviewDialog->frameGeometry().intersects(MainDialog->frameGeometry()));

    auto *panel = child<QFrame>(PreviewDialog, "PanelPreview");
    QCOMPARE(panel->geometry(), QRect(100, 100, 84, 84));
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    // Inside the bevel (1), the inner border (10) and the control's border
    // spacing (4).
    QCOMPARE(control()->geometry(), QRect(15, 15, 54, 54));
    auto *label = child<QLabel>(PreviewDialog, "LabelSize");
    QCOMPARE(label->geometry(), QRect(8, 8, 64, 15));
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(trackBar()->geometry(), QRect(64, 216, 152, 25));
    QCOMPARE(trackBar()->minimum(), 0);
    QCOMPARE(trackBar()->maximum(), 100);
    QCOMPARE(trackBar()->tickInterval(), 10);
}

// FormShow appends the sixteen lines of the colour sets to the twenty
// standard lines: custom colours A to P are the off and on colours of the
// sets.
void tst_SignalStrengthConfigurator::customColorList()
{
    TColorDialog *dialog = MainDialog->ColorDialog();
    QCOMPARE(dialog->Color(), DisplayControls::clBlack);
    QStringList expected = TColorDialog::StandardCustomColors();
    AddCustomColors(expected);
    QCOMPARE(dialog->CustomColors(), expected);
    QCOMPARE(dialog->CustomColors().size(), 36);
    const auto colours = dialog->ResolvedCustomColors();
    QCOMPARE(colours[0], qint64(0x000040));
    QCOMPARE(colours[15], qint64(0xFFF2DD));
    QCOMPARE(colours[19], qint64(0xA4A0A0));
}

void tst_SignalStrengthConfigurator::editors_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");

    QTest::newRow("level 0.75") << "EditLevel"
                                << "0.75" << QByteArray("Level") << QVariant(0.75f) << "0.75" << 75;
    QTest::newRow("level 0") << "EditLevel"
                             << "0" << QByteArray("Level") << QVariant(0.0f) << "0.00" << 0;
    // The track bar stops at 100, and its change event sets the level of 100.
    QTest::newRow("level above max") << "EditLevel"
                                     << "3" << QByteArray("Level") << QVariant(1.0f) << "1.00" << 100;
    QTest::newRow("level 2.5e-1") << "EditLevel"
                                  << "2.5e-1" << QByteArray("Level") << QVariant(0.25f) << "0.25" << 25;
    QTest::newRow("min level 0.2") << "EditMinLevel"
                                   << "0.2" << QByteArray("MinLevel") << QVariant(0.2f) << "0.20" << 38;
    QTest::newRow("max level 2") << "EditMaxLevel"
                                 << "2" << QByteArray("MaxLevel") << QVariant(2.0f) << "2.00" << 25;
    QTest::newRow("max level below min") << "EditMaxLevel"
                                         << "-1" << QByteArray("MaxLevel") << QVariant(-1.0f) << "-1.00" << 0;
    QTest::newRow("bar count 6") << "EditBarCount"
                                 << "6" << QByteArray("BarCount") << QVariant(6) << "6" << 50;
    QTest::newRow("bar count 2") << "EditBarCount"
                                 << "2" << QByteArray("BarCount") << QVariant(2) << "2" << 50;
    QTest::newRow("bar count $10") << "EditBarCount"
                                   << "$10" << QByteArray("BarCount") << QVariant(16) << "16" << 50;
    QTest::newRow("gap 5") << "EditGapSize"
                           << "5" << QByteArray("GapSize") << QVariant(5) << "5" << 50;
    QTest::newRow("gap 0") << "EditGapSize"
                           << " 0" << QByteArray("GapSize") << QVariant(0) << "0" << 50;
}

void tst_SignalStrengthConfigurator::editors()
{
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(int, position);

    QLineEdit *e = edit(editor.toLatin1());
    QVERIFY(e);
    QSignalSpy changes(control(), &TSignalStrength::OnChanged);
    QSignalSpy returnPressed(e, &QLineEdit::returnPressed);
    typeAndEnter(e, text);
    QCOMPARE(control()->property(property), value);
    QVERIFY(changes.count() >= 1);
    QCOMPARE(e->text(), shown);
    QCOMPARE(trackBar()->value(), position);
    QVERIFY(m_messages.isEmpty());
    // The handler cleared the key: the edit never saw it.
    QCOMPARE(returnPressed.count(), 0);
    QVERIFY(MainDialog->isVisible());
}

void tst_SignalStrengthConfigurator::keypadEnterApplies()
{
    typeAndEnter(edit("EditBarCount"), QStringLiteral("7"), Qt::Key_Enter);
    QCOMPARE(control()->BarCount(), 7);
    typeAndEnter(edit("EditLevel"), QStringLiteral("0.3"), Qt::Key_Enter);
    QCOMPARE(control()->Level(), 0.3f);
    QCOMPARE(trackBar()->value(), 30);
}

void tst_SignalStrengthConfigurator::typingWithoutEnterChangesNothing()
{
    QSignalSpy changes(control(), &TSignalStrength::OnChanged);
    for (const char *name : {"EditLevel", "EditMinLevel", "EditMaxLevel", "EditBarCount", "EditGapSize"}) {
        QLineEdit *e = edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("9"));
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->text(), QStringLiteral("9"));
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(control()->Level(), 0.5f);
    QCOMPARE(control()->MinLevel(), 0.0f);
    QCOMPARE(control()->MaxLevel(), 1.0f);
    QCOMPARE(control()->BarCount(), 4);
    QCOMPARE(control()->GapSize(), 2);
}

// Values that convert but that the control refuses are ignored silently; the
// edit keeps the typed text until the next refresh.
void tst_SignalStrengthConfigurator::refusedValuesKeepTheTypedText()
{
    QSignalSpy changes(control(), &TSignalStrength::OnChanged);
    typeAndEnter(edit("EditBarCount"), QStringLiteral("1"));
    typeAndEnter(edit("EditGapSize"), QStringLiteral("-3"));
    typeAndEnter(edit("EditMinLevel"), QStringLiteral("1"));    // the current maximum
    typeAndEnter(edit("EditMaxLevel"), QStringLiteral("0.00")); // the current minimum
    QCOMPARE(changes.count(), 0);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(control()->BarCount(), 4);
    QCOMPARE(control()->GapSize(), 2);
    QCOMPARE(control()->MinLevel(), 0.0f);
    QCOMPARE(control()->MaxLevel(), 1.0f);
    QCOMPARE(edit("EditBarCount")->text(), QStringLiteral("1"));
    QCOMPARE(edit("EditGapSize")->text(), QStringLiteral("-3"));
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("1"));

    // The next accepted change refreshes every editor.
    typeAndEnter(edit("EditLevel"), QStringLiteral("0.25"));
    QCOMPARE(edit("EditBarCount")->text(), QStringLiteral("4"));
    QCOMPARE(edit("EditGapSize")->text(), QStringLiteral("2"));
    QCOMPARE(edit("EditMinLevel")->text(), QStringLiteral("0.00"));
    QCOMPARE(edit("EditMaxLevel")->text(), QStringLiteral("1.00"));
}

void tst_SignalStrengthConfigurator::conversionErrors_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    for (const char *name : {"EditLevel", "EditMinLevel", "EditMaxLevel"}) {
        for (const char *text : {"abc", "", "0.5x", "1e39", "-1e39", "nan", "inf", "1,5"})
            QTest::addRow("%s %s", name, text)
                << name << text << QStringLiteral("\"%1\" is an invalid float").arg(text);
    }
    for (const char *name : {"EditBarCount", "EditGapSize"}) {
        for (const char *text : {"abc", "", "1.5", "99999999999", "4 bars"})
            QTest::addRow("%s %s", name, text)
                << name << text << QStringLiteral("\"%1\" is an invalid integer").arg(text);
    }
}

// Text that does not convert: the standard handler shows the conversion
// error, nothing changes, and the key is not cleared.
void tst_SignalStrengthConfigurator::conversionErrors()
{
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(QString, message);

    QLineEdit *e = edit(editor.toLatin1());
    QSignalSpy changes(control(), &TSignalStrength::OnChanged);
    QSignalSpy returnPressed(e, &QLineEdit::returnPressed);
    typeAndEnter(e, text);
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(changes.count(), 0);
    QCOMPARE(e->text(), text);
    QCOMPARE(returnPressed.count(), 1);
    QCOMPARE(control()->Level(), 0.5f);
    QCOMPARE(control()->MinLevel(), 0.0f);
    QCOMPARE(control()->MaxLevel(), 1.0f);
    QCOMPARE(control()->BarCount(), 4);
    QCOMPARE(control()->GapSize(), 2);
    QCOMPARE(trackBar()->value(), 50);
    // The key went on to the edit, and from there nowhere harmful.
    QVERIFY(MainDialog->isVisible());
    QVERIFY(PreviewDialog->isVisible());
}

// The user's number format: with a decimal comma the editors show and take
// "0,50".
void tst_SignalStrengthConfigurator::decimalComma()
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    MainDialog->UpdateControls(nullptr);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0,50"));
    typeAndEnter(edit("EditLevel"), QStringLiteral("0,75"));
    QCOMPARE(control()->Level(), 0.75f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0,75"));
    QCOMPARE(trackBar()->value(), 75);
    typeAndEnter(edit("EditLevel"), QStringLiteral("0.25"));
    QCOMPARE(m_messages, QStringList{QStringLiteral("\"0.25\" is an invalid float")});
    QCOMPARE(control()->Level(), 0.75f);
}

void tst_SignalStrengthConfigurator::trackBarSetsLevel_data()
{
    QTest::addColumn<float>("minLevel");
    QTest::addColumn<float>("maxLevel");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("lit");

    QTest::newRow("75 lights three") << 0.0f << 1.0f << 75 << 0.75f << 3;
    QTest::newRow("0 lights none") << 0.0f << 1.0f << 0 << 0.0f << 0;
    QTest::newRow("100 lights all") << 0.0f << 1.0f << 100 << 1.0f << 4;
    QTest::newRow("2 ... 4 at 25") << 2.0f << 4.0f << 25 << 2.5f << 1;
    QTest::newRow("reversed at 25") << 1.0f << 0.0f << 25 << 0.75f << 1;
    QTest::newRow("-10 ... 10 at 40") << -10.0f << 10.0f << 40 << -2.0f << 2;
}

// Level := MinLevel + (MaxLevel - MinLevel) * (position / 100);
// the level editor follows.
void tst_SignalStrengthConfigurator::trackBarSetsLevel()
{
    QFETCH(float, minLevel);
    QFETCH(float, maxLevel);
    QFETCH(int, position);
    QFETCH(float, level);
    QFETCH(int, lit);

    typeAndEnter(edit("EditMaxLevel"), QStringLiteral("100"));
    typeAndEnter(edit("EditMinLevel"), QString::number(minLevel));
    typeAndEnter(edit("EditMaxLevel"), QString::number(maxLevel));
    QCOMPARE(control()->MinLevel(), minLevel);
    QCOMPARE(control()->MaxLevel(), maxLevel);

    trackBar()->setValue(position);
    QCOMPARE(control()->Level(), level);
    QCOMPARE(control()->LitCount(), lit);
    QCOMPARE(edit("EditLevel")->text(), QString::asprintf("%.2f", double(level)));
    QCOMPARE(trackBar()->value(), position);
    QVERIFY(m_messages.isEmpty());
}

void tst_SignalStrengthConfigurator::trackBarFromKeyboard()
{
    trackBar()->setFocus();
    QTest::keyClick(trackBar(), Qt::Key_Right);
    QCOMPARE(trackBar()->value(), 51);
    QCOMPARE(control()->Level(), 0.51f);
    QTest::keyClick(trackBar(), Qt::Key_End);
    QCOMPARE(control()->Level(), 1.0f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("1.00"));
    QCOMPARE(control()->LitCount(), 4);
}

void tst_SignalStrengthConfigurator::levelEditorRoundTrip_data()
{
    QTest::addColumn<QString>("minLevel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("position");

    // A level that moves the track bar becomes the level of its position.
    QTest::newRow("0.555 leaves 0.56") << "0"
                                       << "0.555" << 0.56f << 56;
    QTest::newRow("0.123 leaves 0.12") << "0"
                                       << "0.123" << 0.12f << 12;
    // A level that leaves the track bar where it stands is kept.
    QTest::newRow("0.501 stays") << "0"
                                 << "0.501" << 0.501f << 50;
    QTest::newRow("0.495 stays") << "0"
                                 << "0.495" << 0.495f << 50;
    // With MinLevel 0.2, 0.6 moves the track bar to 50 and stays.
    QTest::newRow("min 0.2, 0.6 stays") << "0.2"
                                        << "0.6" << 0.6f << 50;
    QTest::newRow("beyond the bounds") << "0"
                                       << "7" << 1.0f << 100;
    QTest::newRow("below the bounds") << "0"
                                      << "-7" << 0.0f << 0;
}

void tst_SignalStrengthConfigurator::levelEditorRoundTrip()
{
    QFETCH(QString, minLevel);
    QFETCH(QString, typed);
    QFETCH(float, level);
    QFETCH(int, position);

    typeAndEnter(edit("EditMinLevel"), minLevel);
    typeAndEnter(edit("EditLevel"), typed);
    QCOMPARE(control()->Level(), level);
    QCOMPARE(trackBar()->value(), position);
    QCOMPARE(edit("EditLevel")->text(), QString::asprintf("%.2f", double(level)));
}

// Bounds whose single-precision difference overflows: the ends of the track
// bar stay at the bounds, and no NaN level appears.
void tst_SignalStrengthConfigurator::trackBarWithExtremeBounds()
{
    typeAndEnter(edit("EditMaxLevel"), QStringLiteral("3e38"));
    typeAndEnter(edit("EditMinLevel"), QStringLiteral("-3e38"));
    QCOMPARE(control()->MinLevel(), -3e38f);
    QCOMPARE(control()->MaxLevel(), 3e38f);
    QCOMPARE(trackBar()->value(), 50);
    trackBar()->setValue(0);
    QCOMPARE(control()->Level(), -3e38f);
    QCOMPARE(control()->LitCount(), 0);
    trackBar()->setValue(100);
    QCOMPARE(control()->Level(), 3e38f);
    QCOMPARE(control()->LitCount(), 4);
    trackBar()->setValue(50);
    QCOMPARE(control()->Level(), 0.0f);
    QVERIFY(m_messages.isEmpty());
}

void tst_SignalStrengthConfigurator::colorPanels_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("confirm");

    for (const char *name : {"PanelBrightColor", "PanelDarkColor", "PanelBackground"}) {
        QTest::addRow("%s confirmed", name) << name << true;
        QTest::addRow("%s cancelled", name) << name << false;
    }
}

void tst_SignalStrengthConfigurator::colorPanels()
{
    QFETCH(QString, panel);
    QFETCH(bool, confirm);

    const TGraphicsColor pick = 0x2D80C0;
    TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
        m_colorCalls.append({dialog.Color(), dialog.CustomColors()});
        if (confirm)
            dialog.SetColor(pick);
        return confirm;
    });
    QSignalSpy changes(control(), &TSignalStrength::OnChanged);
    QFrame *p = mainPanel(panel.toLatin1());
    QVERIFY(p);
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(10, 10));

    QCOMPARE(m_colorCalls.size(), 1);
    QCOMPARE(m_colorCalls[0].shown, DisplayControls::clBlack); // not preset with the panel's colour
    QCOMPARE(m_colorCalls[0].customColors.size(), 36);

    auto *preview = child<QFrame>(PreviewDialog, "PanelPreview");
    const bool bright = panel == QLatin1String("PanelBrightColor");
    const bool dark = panel == QLatin1String("PanelDarkColor");
    const bool background = panel == QLatin1String("PanelBackground");
    QCOMPARE(control()->OnColor(), confirm && bright ? pick : TGraphicsColor(0xFFFFA4));
    QCOMPARE(control()->OffColor(), confirm && dark ? pick : TGraphicsColor(0x303018));
    QCOMPARE(colorOf(mainPanel("PanelBrightColor")), control()->OnColor());
    QCOMPARE(colorOf(mainPanel("PanelDarkColor")), control()->OffColor());
    QCOMPARE(colorOf(mainPanel("PanelBackground")), confirm && background ? pick : DisplayControls::clBlack);
    QCOMPARE(colorOf(preview), confirm && background ? pick : DisplayControls::clBlack);
    QCOMPARE(changes.count(), confirm && (bright || dark) ? 1 : 0);

    // The preview shows the new colour: the bars, or the panel around them.
    QImage image(PreviewDialog->size(), QImage::Format_RGB32);
    PreviewDialog->render(&image);
    const QPoint origin = control()->mapTo(PreviewDialog, QPoint(0, 0));
    const QRect litBar = barGeometry().barRect(0);
    const QRect darkBar = barGeometry().barRect(3);
    QCOMPARE(image.pixel(origin + litBar.bottomLeft()), DisplayControls::ColorToOpaquePixel(control()->OnColor()));
    QCOMPARE(image.pixel(origin + darkBar.bottomLeft()), DisplayControls::ColorToOpaquePixel(control()->OffColor()));
    QCOMPARE(image.pixel(origin.x() - 2, origin.y() + 2), DisplayControls::ColorToOpaquePixel(colorOf(preview)));

    // Other buttons and a press that is released outside do not open it.
    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m_colorCalls.size(), 1);
}

// The dialog opens with the colour picked last; a cancelled pick is not
// remembered.
void tst_SignalStrengthConfigurator::colorDialogRemembersLastPick()
{
    QList<std::pair<TGraphicsColor, bool>> answers{{0x0000FF, true}, {0x00FF00, false}, {0xFF0000, true}};
    TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
        m_colorCalls.append({dialog.Color(), dialog.CustomColors()});
        // As the real dialog: the pick becomes the colour only when confirmed.
        const auto [colour, confirm] = answers.takeFirst();
        if (confirm)
            dialog.SetColor(colour);
        return confirm;
    });
    QTest::mouseClick(mainPanel("PanelBrightColor"), Qt::LeftButton);
    QTest::mouseClick(mainPanel("PanelDarkColor"), Qt::LeftButton);
    QTest::mouseClick(mainPanel("PanelBackground"), Qt::LeftButton);
    QCOMPARE(m_colorCalls.size(), 3);
    QCOMPARE(m_colorCalls[0].shown, DisplayControls::clBlack);
    QCOMPARE(m_colorCalls[1].shown, TGraphicsColor(0x0000FF));
    QCOMPARE(m_colorCalls[2].shown, TGraphicsColor(0x0000FF));
    QCOMPARE(control()->OnColor(), TGraphicsColor(0x0000FF));
    QCOMPARE(control()->OffColor(), TGraphicsColor(0x303018));
    QCOMPARE(colorOf(mainPanel("PanelBackground")), TGraphicsColor(0xFF0000));
}

// The colour panels are buttons for the keyboard too: each follows its edit
// in the Tab chain, carries the name of its colour, and opens the colour
// dialog with Space, Enter or Return.
void tst_SignalStrengthConfigurator::colorPanelsByKeyboard()
{
    QList<TGraphicsColor> picks{0x0000FF, 0x00FF00, 0xFF0000};
    TColorDialog::SetExecuteHook([&](TColorDialog &dialog) {
        m_colorCalls.append({dialog.Color(), dialog.CustomColors()});
        dialog.SetColor(picks.takeFirst());
        return true;
    });
    MainDialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainDialog));
    const struct
    {
        const char *before;
        const char *panel;
        const char *name;
        Qt::Key key;
    } panels[] = {
        {"EditBarCount", "PanelBrightColor", "Bright colour", Qt::Key_Space},
        {"PanelBrightColor", "PanelDarkColor", "Dark colour", Qt::Key_Return},
        {"EditGapSize", "PanelBackground", "Background colour", Qt::Key_Enter},
    };
    for (const auto &p : panels) {
        QWidget *before = child<QWidget>(MainDialog, p.before);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QFrame *panel = mainPanel(p.panel);
        QVERIFY2(panel->hasFocus(), p.panel);
        QCOMPARE(panel->accessibleName(), QString::fromLatin1(p.name));
        QTest::keyClick(panel, p.key);
    }
    QCOMPARE(m_colorCalls.size(), 3);
    QCOMPARE(control()->OnColor(), TGraphicsColor(0x0000FF));
    QCOMPARE(control()->OffColor(), TGraphicsColor(0x00FF00));
    QCOMPARE(colorOf(mainPanel("PanelBackground")), TGraphicsColor(0xFF0000));
    QCOMPARE(colorOf(child<QFrame>(PreviewDialog, "PanelPreview")), TGraphicsColor(0xFF0000));
    // The Tab chain goes on from the dark colour to the gap edit.
    mainPanel("PanelDarkColor")->setFocus();
    QTest::keyClick(mainPanel("PanelDarkColor"), Qt::Key_Tab);
    QVERIFY(edit("EditGapSize")->hasFocus());
    QVERIFY(m_messages.isEmpty());
}

void tst_SignalStrengthConfigurator::sizeCaptionFollowsResize()
{
    auto *label = child<QLabel>(PreviewDialog, "LabelSize");
    PreviewDialog->resize(400, 300);
    QCOMPARE(control()->size(), QSize(170, 70));
    QCOMPARE(label->text(), QStringLiteral("170x70"));
    QCOMPARE(trackBar()->geometry(), QRect(64, 232, 268, 25));
    // The bar geometry follows at once.
    QCOMPARE(barGeometry().barWidth(), 41); // Round((170 - 6) / 4)
    QCOMPARE(barGeometry().barRect(3).height(), 70);

    // The window's minimum size keeps a control of a few pixels a bar in the
    // panel, inside the border spacing; it never shrinks to nothing.
    PreviewDialog->resize(150, 150);
    QCOMPARE(PreviewDialog->size(), PreviewDialog->minimumSize());
    const int smallest = TPreviewDialog::MinimumControlSize;
    QCOMPARE(child<QFrame>(PreviewDialog, "PanelPreview")->size(), QSize(smallest + 30, smallest + 30));
    QCOMPARE(control()->size(), QSize(smallest, smallest));
    QCOMPARE(label->text(), QStringLiteral("%1x%1").arg(smallest));
    QImage image(PreviewDialog->size(), QImage::Format_RGB32);
    PreviewDialog->render(&image);
}

// Escape and Enter do what a user of a main window expects: nothing closes.
void tst_SignalStrengthConfigurator::keysDoNotCloseTheMainWindow()
{
    QTest::keyClick(MainDialog, Qt::Key_Escape);
    QTest::keyClick(edit("EditLevel"), Qt::Key_Escape);
    QTest::keyClick(edit("EditGapSize"), Qt::Key_Return);
    edit("EditLevel")->setText(QStringLiteral("abc"));
    QTest::keyClick(edit("EditLevel"), Qt::Key_Return); // error: the key goes on
    QCOMPARE(m_messages.size(), 1);
    QTest::keyClick(MainDialog, Qt::Key_Return);
    QTest::keyClick(PreviewDialog, Qt::Key_Escape);
    QVERIFY(MainDialog->isVisible());
    QVERIFY(PreviewDialog->isVisible());
}

// Closing the main dialog ends the event loop although the preview is still
// shown.
void tst_SignalStrengthConfigurator::closingMainWindowEndsProgram()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    bool timedOut = false;
    QTimer::singleShot(0, MainDialog, [] { MainDialog->close(); });
    QTimer::singleShot(10000, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!MainDialog->isVisible());
    QVERIFY(PreviewDialog);
}

void tst_SignalStrengthConfigurator::programMayClosePreview()
{
    // The program may close the preview (the user has no way to).
    QVERIFY(PreviewDialog->close());
    QVERIFY(!PreviewDialog->isVisible());
    QVERIFY(control());
    QVERIFY(MainDialog->isVisible());
}

// The preview goes first (as at the end of the program): it hands the control
// back, the main dialog keeps working without it, then frees the control.
void tst_SignalStrengthConfigurator::shutdownPreviewFirst()
{
    QPointer<TSignalStrength> signal = control();
    delete PreviewDialog;
    QVERIFY(!PreviewDialog);
    QVERIFY(signal);
    QCOMPARE(signal->parentWidget(), nullptr);
    QVERIFY(!signal->isVisible());

    typeAndEnter(edit("EditLevel"), QStringLiteral("0.8"));
    QCOMPARE(signal->Level(), 0.8f);
    QCOMPARE(edit("EditLevel")->text(), QStringLiteral("0.80"));
    TColorDialog::SetExecuteHook([](TColorDialog &dialog) {
        dialog.SetColor(0x123456);
        return true;
    });
    QTest::mouseClick(mainPanel("PanelBackground"), Qt::LeftButton);
    QCOMPARE(colorOf(mainPanel("PanelBackground")), TGraphicsColor(0x123456));

    delete MainDialog;
    QVERIFY(!MainDialog);
    QVERIFY(!signal);
}

// The main dialog goes first: it frees the control out of the preview, which
// then shows an empty panel and whose track bar sets nothing.
void tst_SignalStrengthConfigurator::shutdownMainFirst()
{
    QPointer<TSignalStrength> signal = control();
    delete MainDialog;
    QVERIFY(!MainDialog);
    QVERIFY(!signal);
    QCOMPARE(PreviewDialog->SignalStrength(), nullptr);
    QCOMPARE(child<QFrame>(PreviewDialog, "PanelPreview")->findChildren<TSignalStrength *>().size(), 0);

    trackBar()->setValue(80);
    PreviewDialog->resize(300, 300);
    QImage image(PreviewDialog->size(), QImage::Format_RGB32);
    PreviewDialog->render(&image);
    QVERIFY(m_messages.isEmpty());

    delete PreviewDialog;
    QVERIFY(!PreviewDialog);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    tst_SignalStrengthConfigurator test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalstrengthconfigurator.moc"
