// Where the programs' windows open: moved onto the screen, never resized,
// beside the windows they would cover when there is room; modal dialogs on
// top; the action that shows a closed preview again.

#include "configurator_kit/Windows.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QtTest>

class tst_Windows : public QObject
{
    Q_OBJECT

private slots:
    void fitInto_data();
    void fitInto();
    void placeAvoiding_data();
    void placeAvoiding();
    void moveOnScreen();
    void moveBeside();
    void keepAbovePreviews();
    void showPreviewAction();
};

// FitInto returns a new top-left that shifts the frame into the available area without resizing
// it. Example: 672 + 846 = 1518 is beyond 1366, so x becomes 1366 - 846 = 520; 416 + 545 = 961 is
// beyond 768, so y becomes 768 - 545 = 223.
void tst_Windows::fitInto_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("fits") << QRect(100, 50, 300, 200) << screen << QPoint(100, 50);
    QTest::newRow("touches the edges") << QRect(1066, 568, 300, 200) << screen << QPoint(1066, 568);
    QTest::newRow("beyond right and bottom") << QRect(672, 416, 846, 545) << screen << QPoint(520, 223);
    QTest::newRow("beyond left and top") << QRect(-40, -10, 300, 200) << screen << QPoint(0, 0);
    QTest::newRow("beyond the right only") << QRect(1200, 100, 300, 200) << screen << QPoint(1066, 100);
    // A frame larger than the area is pinned at the area's top-left corner.
    QTest::newRow("larger than the screen") << QRect(50, 50, 1500, 900) << screen << QPoint(0, 0);
    QTest::newRow("screen not at the origin")
        << QRect(0, 0, 300, 200) << QRect(1366, 24, 1024, 744) << QPoint(1366, 24);
    // An empty available rectangle means there is no screen, and the position is kept.
    QTest::newRow("no screen") << QRect(5, 6, 300, 200) << QRect() << QPoint(5, 6);
}

void tst_Windows::fitInto()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(Kit::FitInto(frame, available), expected);
}

// Each row traces a fallback. No overlap keeps the position. Otherwise the frame goes left of the
// obstacle at the same top, unless that would leave the screen (100 - gap - 200 < 0), in which
// case it goes right at 400 + gap. If neither side fits (366 pixels either way of a 1166-wide
// obstacle), it goes below at 400 + gap. If nothing fits, the frame is only fitted on the screen:
// 1366 - 366 = 1000 and 768 - 700 = 68. With two obstacles, the right side is taken by the second
// one, so the frame goes left.
void tst_Windows::placeAvoiding_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("obstacles");
    QTest::addColumn<QPoint>("expected");
    const int gap = Kit::WindowGap;
    const QRect main(520, 223, 846, 545);
    QTest::newRow("no overlap: as laid out") << QRect(100, 100, 124, 463) << QList<QRect>{main} << QPoint(100, 100);
    QTest::newRow("overlap: left of it, same top")
        << QRect(492, 149, 124, 463) << QList<QRect>{main} << QPoint(520 - gap - 124, 149);
    QTest::newRow("overlap: right of it rather than far left")
        << QRect(300, 300, 200, 100) << QList<QRect>{QRect(100, 250, 300, 200)} << QPoint(400 + gap, 300);
    QTest::newRow("no room beside: below")
        << QRect(500, 300, 366, 128) << QList<QRect>{QRect(100, 100, 1166, 300)} << QPoint(500, 400 + gap);
    QTest::newRow("no room anywhere: as laid out, on the screen")
        << QRect(1200, 100, 366, 700) << QList<QRect>{QRect(0, 0, 1366, 768)} << QPoint(1000, 68);
    QTest::newRow("two obstacles") << QRect(500, 300, 200, 100)
                                   << QList<QRect>{QRect(400, 250, 300, 200), QRect(700 + gap, 250, 200, 200)}
                                   << QPoint(400 - gap - 200, 300);
}

void tst_Windows::placeAvoiding()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, obstacles);
    QFETCH(QPoint, expected);
    // The fixed 1366 by 768 screen keeps the expected points independent of the test machine.
    const QRect screen(0, 0, 1366, 768);
    const QPoint at = Kit::PlaceAvoiding(frame, screen, obstacles);
    QCOMPARE(at, expected);
}

void tst_Windows::moveOnScreen()
{
    // This test uses the real primary screen and compares frame geometry, which includes the
    // window decoration.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setFixedSize(300, 200);
    // Fits: stays where it was laid out.
    Kit::MoveOnScreen(&window, screen.topLeft() + QPoint(40, 30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), screen.topLeft() + QPoint(40, 30));
    // Beyond the bottom right corner: moved, not resized.
    Kit::MoveOnScreen(&window, screen.bottomRight());
    // Processing events lets the move reach the window before its frame geometry is read.
    QApplication::processEvents();
    QVERIFY(screen.contains(window.frameGeometry()));
    QCOMPARE(window.size(), QSize(300, 200));
    QCOMPARE(window.frameGeometry().bottomRight(), screen.bottomRight());
}

void tst_Windows::moveBeside()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.resize(300, 200);
    main.move(screen.topLeft() + QPoint(200, 100));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget preview;
    preview.resize(100, 100);
    // The requested point lies inside main, so MoveBeside has to shift the preview clear of it.
    Kit::MoveBeside(&preview, main.pos() + QPoint(50, 50), {&main});
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(!preview.frameGeometry().intersects(main.frameGeometry()));
    QVERIFY(screen.contains(preview.frameGeometry()));
    QCOMPARE(preview.size(), QSize(100, 100));
}

void tst_Windows::keepAbovePreviews()
{
    QWidget main;
    QDialog dialog(&main);
    QVERIFY(dialog.windowFlags().testFlag(Qt::Dialog));
    Kit::KeepAbovePreviews(&dialog);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Still a dialog of its parent window.
    QVERIFY(dialog.windowFlags().testFlag(Qt::Dialog));
    QCOMPARE(dialog.parentWidget(), &main);
    // For this dialog, DialogParent returns the dialog itself rather than main.
    QCOMPARE(Kit::DialogParent(&dialog), &dialog);
}

void tst_Windows::showPreviewAction()
{
    QWidget main;
    QWidget preview;
    QAction *action = Kit::AddShowPreviewAction(&main, &preview);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(main.actions().contains(action));
    main.show();
    main.activateWindow();
    // The shortcut is sent to main, so main must be the active window before the key click.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(!preview.isVisible());
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(preview.isVisible());
}

QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
