#include "tests/ScreenGrab.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace ScreenGrab {

void UseTestScreens()
{
    // The screens' ratios come from their logical DPI (144 and 192 over a
    // base of 96): Qt scales those screens itself, so windows on them paint
    // into backing stores of 1.5 and 2 device pixels per pixel. The "dpr"
    // key of the same file sets only what QScreen reports in Qt 6.4; the
    // offscreen backing store ignores it and stays at ratio 1.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DC_TEST_SCREENS_FILE);
}

QScreen *ScreenWithRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    }
    return nullptr;
}

QImage OnScreen(QWidget *control, qreal ratio, const QColor &background)
{
    QScreen *screen = ScreenWithRatio(ratio);
    if (!screen)
        return {};
    QWidget window(nullptr, Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    control->setParent(&window);
    control->move(0, 0);
    control->show();
    // The offscreen platform of Qt 6.4 clips a window grab to the window's
    // size in pixels of ratio 1 taken as device pixels. A window that many
    // times larger keeps the control's device pixels inside that clip.
    window.resize(qCeil(control->width() * ratio) + 1, qCeil(control->height() * ratio) + 1);
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    window.show();
    QImage image;
    if (QTest::qWaitForWindowExposed(&window)) {
        window.repaint();
        image = screen->grabWindow(window.winId(), 0, 0, control->width(), control->height()).toImage();
    }
    control->hide();
    control->setParent(nullptr);
    return image;
}

QImage Rendered(QWidget *control, qreal ratio, const QColor &background)
{
    QImage image(QSize(qCeil(control->width() * ratio), qCeil(control->height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace ScreenGrab
