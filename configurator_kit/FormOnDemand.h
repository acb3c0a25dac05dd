#pragma once
// The global of a window that a program shows only when the user asks for
// it: the window is built the first time the program reaches for it, not at
// the start, so that the start does not wait for a window nobody sees yet.

#include <QPointer>

namespace Kit {

/// Stands where a `QPointer<T>` global would: converts to `T *` and has
/// `->`. Reaching for the form through either creates it (with `new T`) when
/// it is due; once the form is destroyed it is null, like a QPointer.
template<class T>
class TFormOnDemand
{
public:
    /// From now on the form is due: it is created when first reached for.
    /// A form created before is forgotten, not destroyed.
    void CreateOnDemand()
    {
        m_form = nullptr;
        m_due = true;
    }

    /// The form, created now if it is due. Null before CreateOnDemand and
    /// once the form has been destroyed.
    T *Get()
    {
        if (m_due) {
            m_due = false;
            m_form = new T;
        }
        return m_form.data();
    }

    /// The form if it has been created and still exists; creates nothing.
    T *Created() const { return m_form.data(); }

    /// Destroys the form if it exists; a form that is due is no longer
    /// created.
    void Destroy()
    {
        m_due = false;
        delete m_form.data();
    }

    operator T *() { return Get(); }
    T *operator->() { return Get(); }

private:
    QPointer<T> m_form;
    bool m_due = false;
};

} // namespace Kit
