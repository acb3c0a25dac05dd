// The peer of the start-up benchmark: what a Qt user would write to show a
// number, a QApplication with one QLCDNumber. Like the three programs it
// quits after its first paint when DC_QUIT_AFTER_FIRST_PAINT is set.

#include "configurator_kit/QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLCDNumber>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLCDNumber number(8);
    number.setWindowTitle(QStringLiteral("Start-up peer"));
    number.setSegmentStyle(QLCDNumber::Filled);
    number.display(QStringLiteral("12.3"));
    number.resize(320, 120);
    number.show();
    Kit::QuitAfterFirstPaintWhenAsked(&number);
    return QApplication::exec();
}
