/*
 * Decides where the programs' windows go before they are shown and corrects the position once they
 * are. MoveOnScreen and MoveBeside estimate a window's frame from its size plus its expected frame
 * margins. They fit that frame into the usable area of the screen under its centre; MoveBeside
 * also steers clear of other windows' frames through PlaceAvoiding. Each then attaches one
 * OnScreenKeeper, which re-fits the real frame after the first show and after each move or resize
 * during the next two seconds. The other helpers choose dialog parents, keep dialogs on top and
 * add the preview shortcut.
 */
#include "configurator_kit/Windows.h"

#include "configurator_kit/Application.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace Kit {

namespace {

// How long after a window is first shown its frame is checked: the window
// manager reports the frame it draws a moment after the window appears.
constexpr int SettleMilliseconds = 2000;

// Moves a window back onto the screen when its real frame, known once it is
// shown, reaches beyond it.
class OnScreenKeeper : public QObject
{
public:
    static constexpr const char *Name = "OnScreenKeeper";

    // The keeper is a child of the window, so it is destroyed with it.
    explicit OnScreenKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        // Only the first Show starts the settle period: m_shown stays true for the keeper's whole
        // life.
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            m_settled = QDeadlineTimer(SettleMilliseconds);
            // A zero-length timer defers the fit until the event has been handled, instead of
            // moving the window inside the filter.
            QTimer::singleShot(0, this, [this] { keepOnScreen(); });
        } else if (m_shown && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // Once the period has expired, the next move or resize deletes the keeper, so later
            // moves by the user are left alone.
            if (m_settled.hasExpired())
                deleteLater();
            else
                QTimer::singleShot(0, this, [this] { keepOnScreen(); });
        }
        // The event is never consumed, so the window still handles it.
        return false;
    }

private:
    void keepOnScreen()
    {
        // The QPointer becomes null if the window is destroyed before the deferred call runs.
        if (!m_window || !m_window->isVisible())
            return;
        const QRect frame = m_window->frameGeometry();
        const QPoint position = FitInto(frame, AvailableGeometry(frame.center()));
        // Moving only when the position differs avoids a Move event that would schedule yet
        // another fit.
        if (position != frame.topLeft())
            m_window->move(position);
    }

    QPointer<QWidget> m_window;
    bool m_shown = false;
    QDeadlineTimer m_settled;
};

void keepOnScreenWhenShown(QWidget *window)
{
    // By name: the keeper has no meta-object of its own to cast to.
    if (!window->findChild<QObject *>(QLatin1String(OnScreenKeeper::Name), Qt::FindDirectChildrenOnly))
        new OnScreenKeeper(window);
}

} // namespace

// An empty rectangle (no screen at all) makes FitInto leave positions unchanged.
QRect AvailableGeometry(QPoint point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect DesktopArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The fallback guess is a 2-pixel border on every side, plus the style's title bar height on top;
// for example, a 20-pixel title bar gives margins (2, 22, 2, 2).
QMargins ExpectedFrameMargins(const QWidget *window)
{
    if (window->isVisible() && window->windowHandle())
        return window->windowHandle()->frameMargins();
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && other->windowHandle() && !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    }
    const int border = 2;
    return QMargins(border, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

QRect ExpectedFrame(const QWidget *window, QPoint position)
{
    const QMargins m = ExpectedFrameMargins(window);
    // The size is the client size; 400×300 grown by (2, 22, 2, 2) gives a 404×324 frame.
    return QRect(position, window->size().grownBy(m));
}

QPoint FitInto(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame.topLeft();
    // QRect::right() is left + width − 1, hence the +1. With available x from 0 to 1919, a
    // 300-wide frame at 1800 moves to 1620; a 2000-wide frame gets max(0, −80) = 0.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

QPoint PlaceAvoiding(const QRect &frame, const QRect &available, const QList<QRect> &obstacles)
{
    const QRect fitted(FitInto(frame, available), frame.size());
    // A rectangle is usable when it lies within `available` (any place, when that is empty) and
    // meets no obstacle.
    const auto clear = [&](const QRect &r) {
        return (available.isEmpty() || available.contains(r)) &&
            std::none_of(obstacles.begin(), obstacles.end(), [&r](const QRect &o) { return o.intersects(r); });
    };
    if (clear(fitted))
        return fitted.topLeft();

    struct Candidate
    {
        QPoint position;
        bool beside; ///< left or right of the obstacle, rather than above or below
    };
    QList<Candidate> candidates;
    for (const QRect &o : obstacles) {
        // Each obstacle yields four candidates, WindowGap away: side ones keep the fitted y, ones
        // above or below keep the fitted x.
        candidates.append({QPoint(o.right() + 1 + WindowGap, fitted.y()), true});
        candidates.append({QPoint(o.left() - WindowGap - frame.width(), fitted.y()), true});
        candidates.append({QPoint(fitted.x(), o.bottom() + 1 + WindowGap), false});
        candidates.append({QPoint(fitted.x(), o.top() - WindowGap - frame.height()), false});
    }
    const QPoint wanted = frame.topLeft();
    // Every side candidate sorts before every one above or below, whatever the distances. Distance
    // is measured from the requested position, not the fitted one, and the stable sort keeps
    // obstacle order on ties.
    std::stable_sort(candidates.begin(), candidates.end(), [&wanted](const Candidate &a, const Candidate &b) {
        if (a.beside != b.beside)
            return a.beside;
        return (a.position - wanted).manhattanLength() < (b.position - wanted).manhattanLength();
    });
    for (const Candidate &c : candidates) {
        if (clear(QRect(c.position, frame.size())))
            return c.position;
    }
    // Nothing is clear: the fitted position is used even though it overlaps.
    return fitted.topLeft();
}

void MoveOnScreen(QWidget *window, QPoint position)
{
    const QRect frame = ExpectedFrame(window, position);
    window->move(FitInto(frame, AvailableGeometry(frame.center())));
    keepOnScreenWhenShown(window);
}

void MoveBeside(QWidget *window, QPoint position, const QList<const QWidget *> &avoid)
{
    const QRect frame = ExpectedFrame(window, position);
    QList<QRect> obstacles;
    for (const QWidget *other : avoid) {
        // Null entries are skipped; a hidden window's frame is estimated at its current position.
        if (other)
            obstacles.append(other->isVisible() ? other->frameGeometry() : ExpectedFrame(other, other->pos()));
    }
    window->move(PlaceAvoiding(frame, AvailableGeometry(frame.center()), obstacles));
    keepOnScreenWhenShown(window);
}

QPoint CentredOn(const QWidget *window, const QRect &area)
{
    const QSize frame = ExpectedFrame(window, QPoint()).size();
    // An area of 1920×1080 at (0, 0) and a 404×324 frame give (758, 378).
    return area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

void KeepAbovePreviews(QWidget *dialog)
{
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

QWidget *DialogParent(QWidget *preferred)
{
    if (preferred)
        return preferred->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return TApplication::MainForm();
}

QAction *AddShowPreviewAction(QWidget *mainDialog, QWidget *preview)
{
    auto *action = new QAction(QObject::tr("Show Preview"), mainDialog);
    action->setObjectName(QStringLiteral("ActionShowPreview"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The shortcut works only while the main dialog's window is active.
    action->setShortcutContext(Qt::WindowShortcut);
    // With `preview` as context, the connection ends when the preview is destroyed.
    QObject::connect(action, &QAction::triggered, preview, [preview] {
        preview->show();
        preview->raise();
    });
    mainDialog->addAction(action);
    // The context menu lists the dialog's actions, this one included.
    mainDialog->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace Kit
