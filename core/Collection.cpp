#include "core/Collection.h"

#include <QPointer>

#include <algorithm>

TCollectionItem::TCollectionItem(TCollection * /*collection*/)
{}

TCollectionItem::~TCollectionItem()
{
    if (m_collection)
        m_collection->removeItem(this);
}

int TCollectionItem::Index() const
{
    return m_collection ? int(m_collection->m_items.indexOf(const_cast<TCollectionItem *>(this))) : -1;
}

QString TCollectionItem::DisplayName() const
{
    return QString::fromLatin1(metaObject()->className());
}

bool TCollectionItem::Assign(const TCollectionItem * /*source*/)
{
    return false;
}

void TCollectionItem::Changed(bool allItems)
{
    if (m_collection && m_collection->m_updateCount == 0)
        m_collection->Update(allItems ? nullptr : this);
}

TCollection::TCollection(TItemClass itemClass, QObject *parent) : QObject(parent), m_itemClass(itemClass)
{}

TCollection::~TCollection()
{
    // Each item reports its removal, but a derived collection is gone by
    // now: only TCollection::Update runs, which does nothing.
    while (!m_items.isEmpty())
        delete m_items.last();
}

TCollectionItem *TCollection::Items(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

TCollectionItem *TCollection::Add()
{
    return Insert(Count());
}

TCollectionItem *TCollection::Insert(int index)
{
    // The addition is reported before the item is returned, and whoever
    // handles the report may free it.
    QPointer<TCollectionItem> item = m_itemClass.create(this);
    insertItem(item, std::clamp(index, 0, Count()));
    return item;
}

void TCollection::Delete(int index)
{
    if (index >= 0 && index < m_items.size())
        delete m_items[index]; // the item takes itself out and reports it
}

void TCollection::Clear()
{
    if (m_items.isEmpty())
        return;
    BeginUpdate();
    while (!m_items.isEmpty())
        delete m_items.last();
    EndUpdate();
}

void TCollection::BeginUpdate()
{
    ++m_updateCount;
}

void TCollection::EndUpdate()
{
    if (m_updateCount > 0 && --m_updateCount == 0)
        Changed();
}

bool TCollection::Assign(const TCollection *source)
{
    if (!source || source->m_itemClass.metaObject != m_itemClass.metaObject)
        return false;
    if (source == this)
        return true;
    BeginUpdate();
    while (!m_items.isEmpty())
        delete m_items.last();
    // No reports until EndUpdate: every item added here stays alive, and
    // nothing can change the source meanwhile.
    for (int i = 0; i < source->Count(); ++i)
        Add()->Assign(source->Items(i));
    EndUpdate();
    return true;
}

void TCollection::Update(TCollectionItem * /*item*/)
{}

void TCollection::Changed()
{
    if (m_updateCount == 0)
        Update(nullptr);
}

void TCollection::insertItem(TCollectionItem *item, int index)
{
    item->m_collection = this;
    m_items.insert(index, item);
    Changed();
}

void TCollection::removeItem(TCollectionItem *item)
{
    m_items.removeOne(item);
    item->m_collection = nullptr;
    Changed();
}

TOwnedCollection::TOwnedCollection(QObject *owner, TItemClass itemClass)
    : TCollection(itemClass, nullptr), m_owner(owner)
{}
