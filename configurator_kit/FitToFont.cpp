#include "configurator_kit/FitToFont.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>

namespace Kit {

namespace {

// The gap a control that grew keeps to the neighbours it moves, the least
// gap kept between neighbours that move together, and the room between a
// control that grows and the edge of its group.
constexpr int MinGap = 4;
// Neighbours of the form may overlap by a pixel or two (a caption above a
// list); they keep that overlap as they move.
constexpr int MaxOverlap = 2;
// Room around a push button's caption, on each side.
constexpr int ButtonPadding = 2;
// Each round grows what does not fit and checks again; a form settles in two
// or three.
constexpr int MaxRounds = 32;

// The width of the ink of `text` drawn from x = 0, or right-aligned: from
// the first to the last pixel it covers, whichever way it is aligned.
int inkWidth(const QFontMetrics &metrics, const QString &text)
{
    const QRect ink = metrics.tightBoundingRect(text);
    return std::max(ink.right() + 1, metrics.horizontalAdvance(text) - std::max(ink.left(), 0));
}

// The height a one-line text field needs to show its line whole: the line
// and the frame, and a pixel above and below.
int lineHeight(const QWidget *w)
{
    return w->fontMetrics().height() + 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 2;
}

// Widgets whose children are their own business (the viewport of a list,
// the edit of a combo box) rather than controls of the form.
bool isContainer(const QWidget *w)
{
    return !qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w) &&
        !qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w) &&
        !qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QAbstractSlider *>(w) &&
        !qobject_cast<const QAbstractSpinBox *>(w) && !qobject_cast<const QToolBar *>(w);
}

QList<QWidget *> childWidgets(const QWidget *parent)
{
    QList<QWidget *> widgets;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && !w->isHidden())
            widgets << w;
    }
    return widgets;
}

bool layoutHolds(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && layoutHolds(item->layout(), w)))
            return true;
    }
    return false;
}

bool inLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), w);
}

int depth(const QWidget *w)
{
    int d = 0;
    for (; !w->isWindow(); w = w->parentWidget())
        ++d;
    return d;
}

void activateLayouts(QWidget *w)
{
    if (QLayout *layout = w->layout())
        layout->activate();
    for (QWidget *child : childWidgets(w)) {
        if (isContainer(child))
            activateLayouts(child);
    }
}

// In a window of fixed size every control in a layout keeps at least the
// size the form gave it, so that what grows pushes the group out rather than
// squeezing its neighbours.
void keepLaidOutSizes(QWidget *w)
{
    for (QWidget *child : childWidgets(w)) {
        if (inLayout(child))
            child->setMinimumSize(child->minimumSize().expandedTo(child->size()));
        if (isContainer(child))
            keepLaidOutSizes(child);
    }
}

// Sets the geometry of a control outside any layout; a fixed size is raised
// with it.
void setGeometryGrowing(QWidget *w, const QRect &r)
{
    QSize minimum = w->minimumSize();
    QSize maximum = w->maximumSize();
    if (maximum.width() < r.width()) {
        if (minimum.width() == maximum.width())
            minimum.setWidth(r.width());
        maximum.setWidth(r.width());
    }
    if (maximum.height() < r.height()) {
        if (minimum.height() == maximum.height())
            minimum.setHeight(r.height());
        maximum.setHeight(r.height());
    }
    w->setMinimumSize(minimum);
    w->setMaximumSize(maximum);
    w->setGeometry(r);
}

// Makes the layout that holds `w` give it at least `size` where it has less.
void requireInLayout(QWidget *w, const QSize &size)
{
    QSize minimum = w->minimumSize();
    QSize maximum = w->maximumSize();
    if (size.width() > w->width()) {
        minimum.setWidth(std::max(minimum.width(), size.width()));
        maximum.setWidth(std::max(maximum.width(), size.width()));
    }
    if (size.height() > w->height()) {
        minimum.setHeight(std::max(minimum.height(), size.height()));
        maximum.setHeight(std::max(maximum.height(), size.height()));
    }
    w->setMaximumSize(maximum);
    w->setMinimumSize(minimum);
    if (QLayout *layout = w->parentWidget()->layout())
        layout->invalidate();
}

// The size `w` needs for its children: those it places itself, and the
// minimum of its layout.
QSize contentsNeed(const QWidget *w)
{
    QSize need = w->layout() ? w->layout()->totalMinimumSize() : QSize(0, 0);
    for (const QWidget *child : childWidgets(w)) {
        if (!inLayout(child))
            need = need.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    }
    return need;
}

// How far the form squeezes the children of each container (a control that
// reaches a pixel beyond its group, a layout a pixel or two below its
// minimum): that much, up to MaxOverlap, is left as it is, and only what a
// larger font asks beyond it grows.
void measureSqueeze(const QWidget *w, QHash<const QWidget *, QSize> &squeezed)
{
    const QSize deficit =
        (contentsNeed(w) - w->size()).expandedTo(QSize(0, 0)).boundedTo(QSize(MaxOverlap, MaxOverlap));
    if (!deficit.isNull())
        squeezed[w] = deficit;
    for (const QWidget *child : childWidgets(w)) {
        if (isContainer(child))
            measureSqueeze(child, squeezed);
    }
}

// A group box's children that sit under its title are moved down below it.
void clearTitle(QGroupBox *box)
{
    if (box->layout() || box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QList<QWidget *> children = childWidgets(box);
    int down = 0;
    for (const QWidget *child : children) {
        const QRect r = child->geometry();
        if (r.left() <= title.right() && r.right() >= title.left() && r.top() <= title.bottom())
            down = std::max(down, title.bottom() + 1 - r.top());
    }
    if (down <= 0)
        return;
    for (QWidget *child : children)
        child->move(child->pos() + QPoint(0, down));
}

// The sizes that controls need and do not have: text that does not fit, and
// containers whose children reach beyond them.
void collectNeeds(QWidget *w, QHash<QWidget *, QSize> &needs, const QHash<const QWidget *, QSize> &squeezed)
{
    if (auto *box = qobject_cast<QGroupBox *>(w))
        clearTitle(box);
    for (QWidget *child : childWidgets(w)) {
        if (isContainer(child))
            collectNeeds(child, needs, squeezed);
        const QSize room = TextRoom(child);
        if (room.width() > child->width() || room.height() > child->height())
            needs[child] = needs.value(child, child->size()).expandedTo(room);
    }
    const QSize room = TextRoom(w).expandedTo(contentsNeed(w) - squeezed.value(w, QSize(0, 0)));
    if (room.width() > w->width() || room.height() > w->height())
        needs[w] = needs.value(w, w->size()).expandedTo(room);
}

// Gives the children of `parent` (which places them itself, without a
// layout) the sizes required of them, and moves the children right of or
// below one that grew so that they keep MinGap to it (or their gap, or
// overlap, to one that only moved).
// Returns the size `parent` needs for them.
QSize reflow(QWidget *parent, const QHash<QWidget *, QSize> &required)
{
    struct Item
    {
        QWidget *w;
        QRect old;
        QSize size;
        int dx = 0;
        int dy = 0;
        bool grown = false;
    };
    QList<Item> items;
    for (QWidget *child : childWidgets(parent)) {
        if (inLayout(child))
            continue;
        Item item{child, child->geometry(), child->size()};
        if (const auto r = required.constFind(child); r != required.cend()) {
            item.size = item.size.expandedTo(*r);
            item.grown = item.size != item.old.size();
        }
        items << item;
    }

    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.old.x() < b.old.x(); });
    for (qsizetype i = 0; i < items.size(); ++i) {
        Item &c = items[i];
        for (qsizetype j = 0; j < i; ++j) {
            const Item &a = items[j];
            const int oldRight = a.old.x() + a.old.width();
            if (a.old.x() >= c.old.x() || oldRight - c.old.x() > MaxOverlap)
                continue;
            // One that grew moves its neighbours clear of it.
            // One that grew this way keeps MinGap to what follows: its
            // text now reaches its edge.
            const int gap = a.size.width() > a.old.width() ? MinGap : std::min(c.old.x() - oldRight, MinGap);
            c.dx = std::max(c.dx, a.old.x() + a.dx + a.size.width() + gap - c.old.x());
        }
    }
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.old.y() < b.old.y(); });
    for (qsizetype i = 0; i < items.size(); ++i) {
        Item &c = items[i];
        for (qsizetype j = 0; j < i; ++j) {
            const Item &a = items[j];
            const int oldBottom = a.old.y() + a.old.height();
            if (a.old.y() >= c.old.y() || oldBottom - c.old.y() > MaxOverlap)
                continue;
            // One that grew moves its neighbours clear of it.
            // One that grew this way keeps MinGap to what follows: its
            // text now reaches its edge.
            const int gap = a.size.height() > a.old.height() ? MinGap : std::min(c.old.y() - oldBottom, MinGap);
            c.dy = std::max(c.dy, a.old.y() + a.dy + a.size.height() + gap - c.old.y());
        }
    }

    QSize need = parent->size();
    for (const Item &item : items) {
        const bool moved = item.dx > 0 || item.dy > 0 || item.grown;
        if (!moved)
            continue;
        const QRect r(item.old.topLeft() + QPoint(item.dx, item.dy), item.size);
        setGeometryGrowing(item.w, r);
        const int marginRight = std::clamp(parent->width() - (item.old.x() + item.old.width()), 0, MinGap);
        const int marginBottom = std::clamp(parent->height() - (item.old.y() + item.old.height()), 0, MinGap);
        need = need.expandedTo(QSize(r.right() + 1 + marginRight, r.bottom() + 1 + marginBottom));
    }
    return need;
}

void growWindow(QWidget *window, const QSize &size)
{
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(window->size().expandedTo(size));
    } else {
        window->setMinimumSize(window->minimumSize().expandedTo(size));
        window->resize(window->size().expandedTo(size));
    }
}

// Grows every widget in `required` to its size, the deepest first: a
// control in a layout through its minimum size (which may then ask more of
// its container), a control placed at a fixed position by moving its
// neighbours (which may ask more of its parent).
void grow(QWidget *window, QHash<QWidget *, QSize> required)
{
    while (!required.isEmpty()) {
        int deepest = 0;
        for (auto it = required.cbegin(); it != required.cend(); ++it)
            deepest = std::max(deepest, depth(it.key()));
        std::map<QWidget *, QHash<QWidget *, QSize>> placed; // by parent, the children it places itself
        for (auto it = required.begin(); it != required.end();) {
            QWidget *w = it.key();
            if (depth(w) != deepest) {
                ++it;
                continue;
            }
            const QSize size = it.value();
            it = required.erase(it);
            if (w == window) {
                growWindow(window, size);
            } else if (inLayout(w)) {
                requireInLayout(w, size);
                QWidget *parent = w->parentWidget();
                const QSize parentNeed = parent->minimumSizeHint();
                if (parentNeed.width() > parent->width() || parentNeed.height() > parent->height())
                    required[parent] = required.value(parent, parent->size()).expandedTo(parentNeed);
            } else {
                placed[w->parentWidget()][w] = size;
            }
        }
        for (const auto &[parent, children] : placed) {
            const QSize need = reflow(parent, children);
            if (need.width() > parent->width() || need.height() > parent->height())
                required[parent] = required.value(parent, parent->size()).expandedTo(need);
        }
    }
}

} // namespace

QSize TextRoom(const QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        if (rich || text.contains(u'\n'))
            return label->sizeHint();
        const QMargins m = label->contentsMargins();
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
        const int extra = 2 * label->margin();
        return QSize(inkWidth(metrics, text) + m.left() + m.right() + extra + indent,
                     metrics.height() + m.top() + m.bottom() + extra);
    }
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        // The indicator and the caption beside it, in a line as high as the
        // taller of them.
        if (static_cast<const QAbstractButton *>(widget)->text().isEmpty())
            return {};
        const bool radio = qobject_cast<const QRadioButton *>(widget);
        const int indicator = widget->style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, widget);
        return QSize(widget->sizeHint().width(), std::max(indicator, metrics.height()));
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        if (button->text().isEmpty() || !button->icon().isNull())
            return {};
        return QSize(inkWidth(metrics, button->text()) + 2 * ButtonPadding, metrics.height() + 2 * ButtonPadding);
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        const QSize title(metrics.horizontalAdvance(box->title()) + metrics.horizontalAdvance(u' '), metrics.height());
        return QSize(box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, title, box).width(), 0);
    }
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.currentText = box->currentText();
        const QSize text(metrics.horizontalAdvance(box->currentText()), metrics.height());
        return QSize(box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width(), lineHeight(box));
    }
    if (qobject_cast<const QLineEdit *>(widget))
        return QSize(0, lineHeight(widget));
    return {};
}

void FitToFont(QWidget *window)
{
    window->ensurePolished();
    activateLayouts(window);
    if (window->minimumSize() == window->maximumSize())
        keepLaidOutSizes(window);
    activateLayouts(window);
    QHash<const QWidget *, QSize> squeezed;
    measureSqueeze(window, squeezed);
    for (int round = 0; round < MaxRounds; ++round) {
        activateLayouts(window);
        QHash<QWidget *, QSize> needs;
        collectNeeds(window, needs, squeezed);
        if (needs.isEmpty())
            break;
        grow(window, std::move(needs));
    }
    activateLayouts(window);
}

} // namespace Kit
