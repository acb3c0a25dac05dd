#pragma once
// Objects that can be assigned from one another and observed.

#include <QList>
#include <QObject>

/// What an observer is told about.
enum class TObservedOperation {
    ooChange, ///< the observed object changed
    ooFree,   ///< the observed object is being destroyed
};

/// Receives the notices of the objects it is attached to.
class IObserver
{
public:
    virtual void ObservedChanged(QObject *Sender, TObservedOperation Operation, void *Data) = 0;

protected:
    ~IObserver() = default;
};

/// Base of objects that copy their values from one another (Assign) and tell
/// attached observers about changes.
///
/// Observers are notified from the one attached last to the one attached
/// first. On destruction every observer receives ooFree, then the list is
/// dropped.
class TPersistent : public QObject
{
    Q_OBJECT

public:
    explicit TPersistent(QObject *parent = nullptr);
    ~TPersistent() override;

    /// Copies the values of Source into this object. The default asks Source
    /// to assign itself to this object (AssignTo), which raises EConvertError
    /// "Cannot assign a <source class> to a <class>." when it cannot; a null
    /// Source names itself "Nil".
    virtual void Assign(const TPersistent *Source);

    /// Attaches an observer; attaching it a second time does nothing.
    void AttachObserver(IObserver *Observer);
    void DetachObserver(IObserver *Observer);
    /// Sends a notice to every attached observer, the last attached first.
    void NotifyObservers(TObservedOperation Operation, void *Data = nullptr);

protected:
    /// Copies this object into Dest; the default cannot and raises the
    /// assignment error of Dest.
    virtual void AssignTo(TPersistent *Dest) const;
    /// Raises EConvertError "Cannot assign a <Source class or Nil> to a <class>.".
    [[noreturn]] void AssignError(const TPersistent *Source) const;

private:
    QList<IObserver *> m_observers;
};
