#pragma once
// Owned collections: an ordered list of items that the collection creates and
// frees, and that report their changes to it.

#include "core/DisplayControlsCoreExport.h"
#include <QList>
#include <QObject>
#include <QString>

class TCollection;

/// One item of a TCollection. It lives in exactly one collection: the
/// collection creates it (Add, Insert) and frees it (Delete, Clear, its
/// destructor). Deleting an item directly takes it out of its collection
/// first, which reports the deletion.
class DISPLAYCONTROLSCORE_EXPORT TCollectionItem : public QObject
{
    Q_OBJECT

public:
    /// `collection` is the collection that creates the item; the item joins
    /// it once it is fully constructed, so a derived constructor may set
    /// values without reporting changes.
    explicit TCollectionItem(TCollection *collection);
    ~TCollectionItem() override;

    TCollection *Collection() const { return m_collection; }
    /// Position of the item in its collection (0 for the first), -1 when it
    /// is in none.
    int Index() const;
    /// The name of the item in a property editor; the default is the class name.
    virtual QString DisplayName() const;
    /// Copies the values of `source`, an item of the same class, and returns
    /// true. Any other item, or null, is refused: nothing changes and the
    /// result is false. The default refuses every source.
    virtual bool Assign(const TCollectionItem *source);

protected:
    /// Reports a change to the collection: of this item only, or of all
    /// items when `allItems` is true. Nothing happens while the collection
    /// is being updated (BeginUpdate).
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection *m_collection = nullptr;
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
class DISPLAYCONTROLSCORE_EXPORT TCollection : public QObject
{
    Q_OBJECT

public:
    /// The class of a collection's items: its meta-object, and how to create
    /// one for a collection.
    struct TItemClass
    {
        const QMetaObject *metaObject;
        TCollectionItem *(*create)(TCollection *collection);
    };

    explicit TCollection(TItemClass itemClass, QObject *parent = nullptr);
    ~TCollection() override;

    /// The item class of a collection of T items (constructed with the
    /// collection).
    template<class T>
    static TItemClass ItemClassOf()
    {
        return {&T::staticMetaObject, [](TCollection *c) -> TCollectionItem * { return new T(c); }};
    }

    /// The meta-object of the collection's item class.
    const QMetaObject *ItemMetaObject() const { return m_itemClass.metaObject; }

    int Count() const { return int(m_items.size()); }
    /// The item at `index`; null when `index` is out of range.
    TCollectionItem *Items(int index) const;

    /// Appends a new item and returns it, or null when a handler of the
    /// update that reports the addition has already freed it (with the
    /// update deferred by BeginUpdate the item is always returned).
    TCollectionItem *Add();
    /// Inserts a new item at `index` (clamped to 0 ... Count) and returns it,
    /// or null when a handler of the update that reports the insertion has
    /// already freed it.
    TCollectionItem *Insert(int index);
    /// Frees the item at `index`; an index out of range does nothing.
    void Delete(int index);
    /// Frees every item.
    void Clear();

    void BeginUpdate();
    void EndUpdate();
    /// Nesting depth of BeginUpdate; updates are made only at depth 0.
    int UpdateCount() const { return m_updateCount; }

    /// Copies another collection of the same item class: clears this one,
    /// then appends one item per item of `source` and assigns the source
    /// item to it; one Update at the end, and returns true. The collection
    /// itself is left as it is (true). Null and collections of another item
    /// class are refused: nothing changes and the result is false.
    bool Assign(const TCollection *source);

protected:
    /// Called for every change; `item` is the one item that changed, or null
    /// when the list itself or all items changed. The default does nothing.
    virtual void Update(TCollectionItem *item);
    /// Makes Update(nullptr) unless an update is in progress.
    void Changed();

private:
    friend class TCollectionItem;
    void insertItem(TCollectionItem *item, int index);
    void removeItem(TCollectionItem *item);

    TItemClass m_itemClass;
    QList<TCollectionItem *> m_items;
    int m_updateCount = 0;
};

/// A collection that belongs to another object, its owner. The owner frees
/// it; it is not the collection's QObject parent.
class DISPLAYCONTROLSCORE_EXPORT TOwnedCollection : public TCollection
{
    Q_OBJECT

public:
    TOwnedCollection(QObject *owner, TItemClass itemClass);

    QObject *Owner() const { return m_owner; }

private:
    QObject *m_owner;
};
