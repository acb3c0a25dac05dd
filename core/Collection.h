#pragma once
// Owned collections: an ordered list of items that the collection creates and
// frees, and that report their changes to it.

#include "core/Persistent.h"

#include <QList>
#include <QString>
#include <functional>

class TCollection;

/// One item of a TCollection. It lives in exactly one collection: the
/// collection creates it (Add, Insert) and frees it (Delete, Clear, its
/// destructor). Deleting an item directly takes it out of its collection
/// first, which reports the deletion.
class TCollectionItem : public TPersistent
{
    Q_OBJECT

public:
    /// Collection is the collection that creates the item; the item joins it
    /// once it is fully constructed, so a derived constructor may set values
    /// without reporting changes.
    explicit TCollectionItem(TCollection *Collection);
    ~TCollectionItem() override;

    TCollection *Collection() const { return FCollection; }
    /// Position of the item in its collection (0 for the first), -1 when it
    /// is in none.
    int Index() const;
    /// The name of the item in a property editor; the default is the class name.
    virtual QString DisplayName() const;

protected:
    /// Reports a change to the collection: of this item only, or of all items
    /// when AllItems is true. Nothing happens while the collection is being
    /// updated (BeginUpdate) or has no owner notification to make.
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection *FCollection = nullptr;
};

/// An ordered list of items of one item class, created and freed by the
/// collection.
///
/// Every change is reported through the virtual Update: Update(item) when one
/// item reported a change of itself, Update(nullptr) for additions, deletions,
/// clearing, assignment, EndUpdate and changes of all items. Between
/// BeginUpdate and the matching EndUpdate no Update is made; EndUpdate then
/// makes one. Destroying the collection makes none.
///
/// Whatever handles an Update may add, delete and change items, those of
/// the operation in progress included: no operation here relies on an item
/// it holds across an Update.
class TCollection : public TPersistent
{
    Q_OBJECT

public:
    /// Creates one item of the collection's item class for the collection.
    using TItemFactory = std::function<TCollectionItem *(TCollection *)>;

    explicit TCollection(TItemFactory ItemClass, QObject *parent = nullptr);
    ~TCollection() override;

    /// A collection of items of class T (constructed with the collection).
    template<class T>
    static TItemFactory ItemClassOf()
    {
        return [](TCollection *c) -> TCollectionItem * { return new T(c); };
    }

    int Count() const { return int(FItems.size()); }
    /// The item at Index; null when Index is out of range.
    TCollectionItem *Items(int Index) const;

    /// Appends a new item and returns it, or null when a handler of the
    /// update that reports the addition has already freed it (with the
    /// update deferred by BeginUpdate the item is always returned).
    TCollectionItem *Add();
    /// Inserts a new item at Index (clamped to 0 ... Count) and returns it,
    /// or null when a handler of the update that reports the insertion has
    /// already freed it.
    TCollectionItem *Insert(int Index);
    /// Frees the item at Index; an index out of range does nothing.
    void Delete(int Index);
    /// Frees every item.
    void Clear();

    void BeginUpdate();
    void EndUpdate();
    /// Nesting depth of BeginUpdate; updates are made only at depth 0.
    int UpdateCount() const { return FUpdateCount; }

    /// Copies another collection: clears this one, then appends one item per
    /// item of Source and assigns the source item to it; one Update at the
    /// end. Any other source is refused (EConvertError).
    void Assign(const TPersistent *Source) override;

protected:
    /// Called for every change; Item is the one item that changed, or null
    /// when the list itself or all items changed. The default does nothing.
    virtual void Update(TCollectionItem *Item);
    /// Makes Update(nullptr) unless an update is in progress.
    void Changed();

private:
    friend class TCollectionItem;
    void insertItem(TCollectionItem *Item, int Index);
    void removeItem(TCollectionItem *Item);

    TItemFactory FItemClass;
    QList<TCollectionItem *> FItems;
    int FUpdateCount = 0;
};

/// A collection that belongs to another object, its owner.
class TOwnedCollection : public TCollection
{
    Q_OBJECT

public:
    TOwnedCollection(QObject *Owner, TItemFactory ItemClass);

    QObject *Owner() const { return FOwner; }

private:
    QObject *FOwner;
};
