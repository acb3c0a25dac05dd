#include "configurator_kit/QuitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace Kit {

namespace {

// Watches its parent form for its first paint event. The rest of that paint
// (the form's children, the flush to the screen) runs before the event loop
// gets to the zero timer, which then ends the loop. It ends it as exit(0)
// does, not as quit(), which would first close the windows.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(QWidget *form) : QObject(form) { form->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

bool QuitAfterFirstPaintAsked()
{
    const QByteArray value = qgetenv(QuitAfterFirstPaintVariable);
    return !value.isEmpty() && value != "0";
}

void QuitAfterFirstPaintWhenAsked(QWidget *form)
{
    if (form && QuitAfterFirstPaintAsked())
        new FirstPaintWatch(form);
}

} // namespace Kit
