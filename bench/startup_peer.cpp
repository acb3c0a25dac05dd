// The peer of the start-up benchmark: what a Qt user would write to show a
// number, a QApplication with one QLCDNumber. Like the three programs it
// quits after its first paint when DC_QUIT_AFTER_FIRST_PAINT is set.
//
// Built a second time as startup_text_peer, it shows the number as a QLabel
// in the default font instead: the least a window with text costs, for
// fontconfig, the font database and a font engine.

#include "configurator_kit/QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLCDNumber>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef DC_STARTUP_TEXT_PEER
    QLabel number(QStringLiteral("12.3"));
    number.setAlignment(Qt::AlignCenter);
#else
    QLCDNumber number(8);
    number.setSegmentStyle(QLCDNumber::Filled);
    number.display(QStringLiteral("12.3"));
#endif
    number.setWindowTitle(QStringLiteral("Start-up peer"));
    number.resize(320, 120);
    number.show();
    Kit::QuitAfterFirstPaintWhenAsked(&number);
    return QApplication::exec();
}
