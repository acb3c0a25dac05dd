/*
 * Shows a colour as a widget's background and makes TColorPanel act as a push button. The mouse,
 * Space and Enter handlers all end in Click, which emits OnClick. An accessibility factory,
 * installed on first construction, presents the panel as a button whose press action calls Click.
 */
#include "configurator_kit/ColorPanel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Kit {

void SetPanelColor(QWidget *panel, TGraphicsColor color)
{
    // The raw value is kept in the dynamic property so PanelColor returns it unchanged, while the
    // palette only gets its QColor rendering.
    panel->setProperty("Color", uint(color));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, DisplayControls::ColorToQColor(color));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

TGraphicsColor PanelColor(const QWidget *panel)
{
    const QVariant color = panel->property("Color");
    if (color.isValid())
        return TGraphicsColor(color.toUInt());
    return DisplayControls::QColorToColor(panel->palette().color(QPalette::Window));
}

} // namespace Kit

namespace {

// What a screen reader sees: a button that can be pressed.
class AccessibleColorPanel : public QAccessibleWidget
{
public:
    explicit AccessibleColorPanel(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString &action) override
    {
        // The cast relies on the factory below creating this interface only for objects whose
        // class name is TColorPanel.
        if (action == pressAction())
            static_cast<TColorPanel *>(widget())->Click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *accessibleColorPanel(const QString &className, QObject *object)
{
    if (className == QLatin1String(TColorPanel::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleColorPanel(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

TColorPanel::TColorPanel(QWidget *parent) : QFrame(parent)
{
    // The comma expression makes a static bool whose one-time initialisation installs the factory
    // exactly once per process.
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleColorPanel), true);
    Q_UNUSED(accessibleInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TColorPanel::Click()
{
    emit OnClick();
}

void TColorPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    // qGray weighs red, green and blue 11:16:5. Navy (0,0,128) gives 20, below 128, so its focus
    // frame is white.
    painter.setPen(QPen(qGray(background.rgb()) < 128 ? Qt::white : Qt::black, 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}

void TColorPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_mouseDown = true;
}

void TColorPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    // A click needs the left button pressed on the panel and released inside it; releasing
    // elsewhere cancels.
    const bool click = m_mouseDown && rect().contains(event->position().toPoint());
    m_mouseDown = false;
    if (click)
        Click();
}

void TColorPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Clicks when released, as a push button does.
        if (!event->isAutoRepeat())
            m_spaceDown = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            Click();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

void TColorPanel::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QFrame::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat releases are skipped, so holding Space clicks once, on the real release.
    if (!event->isAutoRepeat() && m_spaceDown) {
        m_spaceDown = false;
        Click();
    }
}

void TColorPanel::focusOutEvent(QFocusEvent *event)
{
    // Disarms Space so a press that began here cannot click after the focus has moved.
    m_spaceDown = false;
    QFrame::focusOutEvent(event);
}
