// The colour panel of the programs: it shows a colour, and works as a button
// by mouse and by keyboard, with visible focus and an accessible name.

#include "configurator_kit/ColorPanel.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with an edit on either side of a 30 x 18 colour panel.
struct Window
{
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    TColorPanel *panel = new TColorPanel(&window);
    QLineEdit *after = new QLineEdit(&window);

    Window()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(panel);
        layout->addWidget(after);
        panel->setFixedSize(30, 18);
        panel->setAccessibleName(QStringLiteral("Bright colour"));
        window.show();
        window.activateWindow();
    }
};

} // namespace

class tst_ColorPanel : public QObject
{
    Q_OBJECT

private slots:
    void showsColor_data();
    void showsColor();
    void mouse();
    void keyboard_data();
    void keyboard();
    void tabReachesThePanel();
    void focusIsVisible_data();
    void focusIsVisible();
    void accessible();
};

void tst_ColorPanel::showsColor_data()
{
    QTest::addColumn<TGraphicsColor>("color");
    QTest::newRow("red") << TGraphicsColor(0x0000FF);
    QTest::newRow("light cyan") << TGraphicsColor(0xFFFFA4);
    QTest::newRow("button face") << DisplayControls::clBtnFace;
}

// The panel shows the colour, and gives back the value it was given (a
// system colour stays one).
void tst_ColorPanel::showsColor()
{
    QFETCH(TGraphicsColor, color);
    TColorPanel panel;
    panel.resize(30, 18);
    panel.SetColor(color);
    QCOMPARE(panel.Color(), color);
    QCOMPARE(panel.palette().color(QPalette::Window), DisplayControls::ColorToQColor(color));
    QCOMPARE(panel.grab().toImage().pixelColor(15, 9), DisplayControls::ColorToQColor(color));

    QFrame frame;
    Kit::SetPanelColor(&frame, color);
    QCOMPARE(Kit::PanelColor(&frame), color);
    QCOMPARE(frame.palette().color(QPalette::Window), DisplayControls::ColorToQColor(color));
}

// A click is the left button pressed and released over the panel.
void tst_ColorPanel::mouse()
{
    Window w;
    QSignalSpy clicks(w.panel, &TColorPanel::OnClick);
    QTest::mouseClick(w.panel, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(w.panel, Qt::RightButton);
    QTest::mouseClick(w.panel, Qt::MiddleButton);
    QTest::mousePress(w.panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w.panel, Qt::LeftButton, {}, QPoint(60, 5));
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(w.panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(29, 17));
    QCOMPARE(clicks.size(), 2);
}

void tst_ColorPanel::keyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("A") << int(Qt::Key_A) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

void tst_ColorPanel::keyboard()
{
    QFETCH(int, key);
    Window w;
    QSignalSpy clicks(w.panel, &TColorPanel::OnClick);
    w.panel->setFocus();
    QTest::keyClick(w.panel, Qt::Key(key));
    QTEST(int(clicks.size()), "clicks");
}

// Tab moves the focus from the edit before the panel to the panel, and on.
void tst_ColorPanel::tabReachesThePanel()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    QVERIFY(w.panel->hasFocus());
    QSignalSpy clicks(w.panel, &TColorPanel::OnClick);
    QTest::keyClick(w.panel, Qt::Key_Space);
    QCOMPARE(clicks.size(), 1);
    QTest::keyClick(w.panel, Qt::Key_Tab);
    QVERIFY(w.after->hasFocus());
    // A click gives it the focus too.
    QTest::mouseClick(w.panel, Qt::LeftButton);
    QVERIFY(w.panel->hasFocus());
}

void tst_ColorPanel::focusIsVisible_data()
{
    QTest::addColumn<TGraphicsColor>("color");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("black panel, white frame") << DisplayControls::clBlack << QColor(Qt::white);
    QTest::newRow("dark teal panel, white frame") << TGraphicsColor(0x303018) << QColor(Qt::white);
    QTest::newRow("light cyan panel, black frame") << TGraphicsColor(0xFFFFA4) << QColor(Qt::black);
    QTest::newRow("white panel, black frame") << DisplayControls::clWhite << QColor(Qt::black);
}

// With the focus the panel shows a dotted frame in a colour that stands out
// against its own; without it, only its colour.
void tst_ColorPanel::focusIsVisible()
{
    QFETCH(TGraphicsColor, color);
    QFETCH(QColor, frame);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.panel->SetColor(color);
    w.before->setFocus();
    const QImage unfocused = w.panel->grab().toImage();
    QCOMPARE(unfocused.pixelColor(2, 2), DisplayControls::ColorToQColor(color));
    w.panel->setFocus();
    QVERIFY(w.panel->hasFocus());
    const QImage focused = w.panel->grab().toImage();
    QCOMPARE(focused.pixelColor(2, 2), frame);
    QCOMPARE(focused.pixelColor(15, 9), DisplayControls::ColorToQColor(color));
    // The bevel stays as it was.
    QCOMPARE(focused.pixelColor(0, 0), unfocused.pixelColor(0, 0));
}

// Screen readers see a button with the panel's name, which they can press.
void tst_ColorPanel::accessible()
{
    Window w;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.panel);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Bright colour"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(w.panel, &TColorPanel::OnClick);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 1);
}

QTEST_MAIN(tst_ColorPanel)
#include "tst_colorpanel.moc"
