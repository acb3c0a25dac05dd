/*
 * Adapts a Description to Designer's interface: most queries return its fields, createWidget calls
 * its create function, and the icon and the new-instance XML are produced by building a throwaway
 * control.
 */
#include "designer/ControlInterface.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

ControlInterface::ControlInterface(Description description, QObject *parent)
    : QObject(parent), m_description(std::move(description))
{}

QString ControlInterface::groupName()
{
    return QStringLiteral("Display Controls");
}

QString ControlInterface::group() const
{
    return groupName();
}

void ControlInterface::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

QIcon ControlInterface::icon() const
{
    // Built once and kept in the mutable cache; the icon control is owned here, painted onto a
    // transparent pixmap of its own size and deleted on return.
    if (m_icon.isNull()) {
        const std::unique_ptr<QWidget> control(m_description.createIconControl());
        QPixmap pixmap(control->size());
        pixmap.fill(Qt::transparent);
        control->render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
        m_icon = QIcon(pixmap);
    }
    return m_icon;
}

QString ControlInterface::domXml() const
{
    // The default size of a control is its size when created without a layout.
    const std::unique_ptr<QWidget> control(m_description.create(nullptr));
    // The geometry takes the width and height the control has after construction without a parent;
    // the control is deleted on return.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_description.className, m_description.objectName)
        .arg(control->width())
        .arg(control->height());
}
