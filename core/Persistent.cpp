/*
 * Implements TPersistent's copying and its observer list. Assign hands a non-null Source to
 * Source->AssignTo, whose default calls back into the destination's AssignError, so a copy
 * succeeds only where a subclass overrides one side. Observers are kept once each and told of
 * changes by NotifyObservers; the destructor sends ooFree through the same path before dropping
 * the list.
 */
#include "core/Persistent.h"

#include "core/Exceptions.h"

TPersistent::TPersistent(QObject *parent) : QObject(parent) {}

TPersistent::~TPersistent()
{
    // Runs in the base destructor, so observers receive Sender only as a TPersistent.
    NotifyObservers(TObservedOperation::ooFree);
    m_observers.clear();
}

void TPersistent::Assign(const TPersistent *Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent *Dest) const
{
    Dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent *Source) const
{
    const QString sourceName = Source ? QString::fromLatin1(Source->metaObject()->className()) : QStringLiteral("Nil");
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2.")
                            .arg(sourceName, QString::fromLatin1(metaObject()->className())));
}

void TPersistent::AttachObserver(IObserver *Observer)
{
    if (Observer && !m_observers.contains(Observer))
        m_observers.append(Observer);
}

void TPersistent::DetachObserver(IObserver *Observer)
{
    m_observers.removeAll(Observer);
}

void TPersistent::NotifyObservers(TObservedOperation Operation, void *Data)
{
    // An observer may detach itself (or others) while it is being notified;
    // walk a copy and skip those that left.
    const QList<IObserver *> observers = m_observers;
    for (qsizetype i = observers.size() - 1; i >= 0; --i) {
        // An observer attached during the loop is not in the copy and misses this notice.
        if (m_observers.contains(observers[i]))
            observers[i]->ObservedChanged(this, Operation, Data);
    }
}
