#pragma once
// The one control of a configurator program: the main dialog owns it, the
// preview shows it, and shutting down in either order frees it once.

#include <QLayout>
#include <QPointer>
#include <QWidget>

/// The main dialog's hold on the program's control: the control is created
/// without a parent and deleted with the host, whichever window shows it by
/// then.
template<class T>
class TControlHost
{
public:
    explicit TControlHost(T *control) : m_control(control) {}
    ~TControlHost() { delete m_control.data(); }
    TControlHost(const TControlHost &) = delete;
    TControlHost &operator=(const TControlHost &) = delete;

    /// The control; null once it has been deleted.
    T *Control() const { return m_control; }

private:
    QPointer<T> m_control;
};

/// A preview's view of the control that another window owns. Show makes the
/// control a visible child of `place` (in its layout, when it has one). When
/// the view goes first, with its preview, it gives the control back without a
/// parent rather than letting Qt delete it with the preview; when the owner
/// deletes the control first, the control leaves the preview and Control()
/// is null.
template<class T>
class TControlView
{
public:
    TControlView() = default;
    ~TControlView()
    {
        if (m_control && m_control->parentWidget() == m_place)
            m_control->setParent(nullptr);
    }
    TControlView(const TControlView &) = delete;
    TControlView &operator=(const TControlView &) = delete;

    void Show(T *control, QWidget *place)
    {
        m_control = control;
        m_place = place;
        if (!control)
            return;
        control->setParent(place);
        if (place->layout())
            place->layout()->addWidget(control);
        control->setVisible(true);
    }

    /// The control shown; null once its owner has deleted it.
    T *Control() const { return m_control; }

private:
    QPointer<T> m_control;
    QPointer<QWidget> m_place;
};
