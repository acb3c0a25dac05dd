#pragma once
// One control in Qt Designer's widget box.

#include <QIcon>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

/// What Designer needs to know of one control: its class and header, the
/// texts of the widget box, the XML of a new instance, an icon, and how to
/// create it.
class ControlInterface : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Description
    {
        QString className;   ///< TSegmentDisplay
        QString includeFile; ///< controls/SegmentDisplay.h
        QString objectName;  ///< the name of a new instance in a form
        QString toolTip;
        QString whatsThis;
        /// A new control with the given parent.
        std::function<QWidget *(QWidget *parent)> create;
        /// A control set up to be drawn as the icon, at its icon size.
        std::function<QWidget *()> createIconControl;
    };

    explicit ControlInterface(Description description, QObject *parent = nullptr);

    QString name() const override { return m_description.className; }
    QString group() const override;
    QString toolTip() const override { return m_description.toolTip; }
    QString whatsThis() const override { return m_description.whatsThis; }
    QString includeFile() const override { return m_description.includeFile; }
    /// The control drawn by itself; made on first use.
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget *createWidget(QWidget *parent) override { return m_description.create(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *core) override;
    /// A new instance at the control's own default size.
    QString domXml() const override;

    /// The name of the widget box group of the controls.
    static QString groupName();

private:
    Description m_description;
    mutable QIcon m_icon;
    bool m_initialized = false;
};
