#include "core/Collection.h"

#include <QPointer>

#include <algorithm>

TCollectionItem::TCollectionItem(TCollection * /*Collection*/) : TPersistent(nullptr) {}

TCollectionItem::~TCollectionItem()
{
    if (FCollection)
        FCollection->removeItem(this);
}

int TCollectionItem::Index() const
{
    return FCollection ? int(FCollection->FItems.indexOf(const_cast<TCollectionItem *>(this))) : -1;
}

QString TCollectionItem::DisplayName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void TCollectionItem::Changed(bool AllItems)
{
    if (FCollection && FCollection->FUpdateCount == 0)
        FCollection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TItemFactory ItemClass, QObject *parent)
    : TPersistent(parent), FItemClass(std::move(ItemClass))
{
}

TCollection::~TCollection()
{
    // Each item reports its removal, but a derived collection is gone by
    // now: only TCollection::Update runs, which does nothing.
    while (!FItems.isEmpty())
        delete FItems.last();
}

TCollectionItem *TCollection::Items(int Index) const
{
    return Index >= 0 && Index < FItems.size() ? FItems[Index] : nullptr;
}

TCollectionItem *TCollection::Add()
{
    return Insert(Count());
}

TCollectionItem *TCollection::Insert(int Index)
{
    // The addition is reported before the item is returned, and whoever
    // handles the report may free it.
    QPointer<TCollectionItem> item = FItemClass(this);
    insertItem(item, std::clamp(Index, 0, Count()));
    return item;
}

void TCollection::Delete(int Index)
{
    if (Index >= 0 && Index < FItems.size())
        delete FItems[Index]; // the item takes itself out and reports it
}

void TCollection::Clear()
{
    if (FItems.isEmpty())
        return;
    BeginUpdate();
    while (!FItems.isEmpty())
        delete FItems.last();
    EndUpdate();
}

void TCollection::BeginUpdate()
{
    ++FUpdateCount;
}

void TCollection::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

void TCollection::Assign(const TPersistent *Source)
{
    const auto *source = qobject_cast<const TCollection *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    BeginUpdate();
    struct End
    {
        TCollection *c;
        ~End() { c->EndUpdate(); }
    } end{this};
    while (!FItems.isEmpty())
        delete FItems.last();
    // No reports until EndUpdate: every item added here stays alive.
    for (int i = 0; i < source->Count(); ++i)
        Add()->Assign(source->Items(i));
}

void TCollection::Update(TCollectionItem * /*Item*/) {}

void TCollection::Changed()
{
    if (FUpdateCount == 0)
        Update(nullptr);
}

void TCollection::insertItem(TCollectionItem *Item, int Index)
{
    Item->FCollection = this;
    FItems.insert(Index, Item);
    Changed();
}

void TCollection::removeItem(TCollectionItem *Item)
{
    FItems.removeOne(Item);
    Item->FCollection = nullptr;
    Changed();
}

TOwnedCollection::TOwnedCollection(QObject *Owner, TItemFactory ItemClass)
    : TCollection(std::move(ItemClass), nullptr), FOwner(Owner)
{
}
