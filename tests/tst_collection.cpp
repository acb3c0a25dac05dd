// Owned collections: items created and freed by their collection, and the
// update notification for changes of one item and of the whole list.

#include "core/Collection.h"

#include <QtTest>

namespace {

class TValueItem : public TCollectionItem
{
    Q_OBJECT

public:
    explicit TValueItem(TCollection *c) : TCollectionItem(c) { ++alive; }
    ~TValueItem() override { --alive; }

    int Value() const { return m_value; }
    void SetValue(int v)
    {
        if (v == m_value)
            return;
        m_value = v;
        Changed(false);
    }
    void ChangeAll() { Changed(true); }
    bool Assign(const TCollectionItem *source) override
    {
        const auto *item = qobject_cast<const TValueItem *>(source);
        if (!item)
            return false;
        SetValue(item->Value());
        return true;
    }

    static int alive;

private:
    int m_value = 7;
};

int TValueItem::alive = 0;

// Records every Update: the item's value, or -1 for the whole list.
class TRecordingCollection : public TOwnedCollection
{
    Q_OBJECT

public:
    explicit TRecordingCollection(QObject *owner = nullptr)
        : TOwnedCollection(owner, TCollection::ItemClassOf<TValueItem>())
    {}

    TValueItem *At(int i) const { return static_cast<TValueItem *>(Items(i)); }
    TValueItem *AddValue(int v)
    {
        auto *item = static_cast<TValueItem *>(Add());
        item->SetValue(v);
        return item;
    }
    QList<int> values() const
    {
        QList<int> v;
        for (int i = 0; i < Count(); ++i)
            v.append(At(i)->Value());
        return v;
    }

    QList<int> updates;
    // What the owner would see: the count at the moment of the update.
    QList<int> countsSeen;
    // Where the updates are also recorded, to outlive the collection.
    QList<int> *log = nullptr;

protected:
    void Update(TCollectionItem *item) override
    {
        updates.append(item ? static_cast<TValueItem *>(item)->Value() : -1);
        countsSeen.append(Count());
        if (log)
            log->append(updates.last());
    }
};

// Items of another class.
class TOtherItem : public TCollectionItem
{
    Q_OBJECT

public:
    using TCollectionItem::TCollectionItem;
};

class TOtherCollection : public TCollection
{
    Q_OBJECT

public:
    TOtherCollection() : TCollection(TCollection::ItemClassOf<TOtherItem>()) {}
};

} // namespace

class tst_Collection : public QObject
{
    Q_OBJECT

private slots:
    void init() { TValueItem::alive = 0; }
    void cleanup() { QCOMPARE(TValueItem::alive, 0); }

    void addAndIndex();
    void insertClampsIndex();
    void itemChangeReportsTheItem();
    void changeOfAllItems();
    void deleteAndClear();
    void deletingAnItemDirectly();
    void updateBlocks();
    void assign();
    void assignRefusesOtherSources();
    void destructionFreesEveryItem();
    void ownerAndDisplayName();
};

void tst_Collection::addAndIndex()
{
    TRecordingCollection c;
    QCOMPARE(c.Count(), 0);
    QVERIFY(!c.Items(0));
    TCollectionItem *a = c.Add();
    TCollectionItem *b = c.Add();
    QCOMPARE(c.Count(), 2);
    QCOMPARE(c.Items(0), a);
    QCOMPARE(c.Items(1), b);
    QCOMPARE(a->Collection(), &c);
    QCOMPARE(a->Index(), 0);
    QCOMPARE(b->Index(), 1);
    QVERIFY(!c.Items(-1));
    QVERIFY(!c.Items(2));
    // The item is complete and in the list when the addition is reported.
    QCOMPARE(c.updates, QList<int>({-1, -1}));
    QCOMPARE(c.countsSeen, QList<int>({1, 2}));
    QCOMPARE(static_cast<TValueItem *>(a)->Value(), 7);
}

void tst_Collection::insertClampsIndex()
{
    TRecordingCollection c;
    c.AddValue(1);
    c.AddValue(2);
    static_cast<TValueItem *>(c.Insert(1))->SetValue(3);
    static_cast<TValueItem *>(c.Insert(-5))->SetValue(4);
    static_cast<TValueItem *>(c.Insert(99))->SetValue(5);
    QCOMPARE(c.values(), QList<int>({4, 1, 3, 2, 5}));
}

void tst_Collection::itemChangeReportsTheItem()
{
    TRecordingCollection c;
    TValueItem *item = c.AddValue(1);
    c.updates.clear();
    item->SetValue(2);
    item->SetValue(2); // unchanged: the item reports nothing
    QCOMPARE(c.updates, QList<int>({2}));
}

void tst_Collection::changeOfAllItems()
{
    TRecordingCollection c;
    TValueItem *item = c.AddValue(1);
    c.updates.clear();
    item->ChangeAll();
    QCOMPARE(c.updates, QList<int>({-1}));
}

void tst_Collection::deleteAndClear()
{
    TRecordingCollection c;
    c.AddValue(1);
    c.AddValue(2);
    c.AddValue(3);
    c.updates.clear();
    c.countsSeen.clear();
    c.Delete(1);
    QCOMPARE(c.values(), QList<int>({1, 3}));
    QCOMPARE(c.updates, QList<int>({-1}));
    QCOMPARE(c.countsSeen, QList<int>({2}));
    c.Delete(5);
    c.Delete(-1);
    QCOMPARE(c.Count(), 2);
    QCOMPARE(c.updates.size(), 1);

    c.updates.clear();
    c.countsSeen.clear();
    c.Clear();
    QCOMPARE(c.Count(), 0);
    QCOMPARE(TValueItem::alive, 0);
    QCOMPARE(c.updates, QList<int>({-1})); // one update for the whole clearing
    QCOMPARE(c.countsSeen, QList<int>({0}));
    c.Clear(); // nothing to clear: no update
    QCOMPARE(c.updates.size(), 1);
}

void tst_Collection::deletingAnItemDirectly()
{
    TRecordingCollection c;
    c.AddValue(1);
    TValueItem *second = c.AddValue(2);
    c.updates.clear();
    delete second;
    QCOMPARE(c.values(), QList<int>({1}));
    QCOMPARE(c.updates, QList<int>({-1}));
}

void tst_Collection::updateBlocks()
{
    TRecordingCollection c;
    c.BeginUpdate();
    c.BeginUpdate();
    TValueItem *item = c.AddValue(1);
    item->SetValue(5);
    c.Delete(0);
    c.AddValue(2);
    QVERIFY(c.updates.isEmpty());
    QCOMPARE(c.UpdateCount(), 2);
    c.EndUpdate();
    QVERIFY(c.updates.isEmpty());
    c.EndUpdate();
    QCOMPARE(c.updates, QList<int>({-1}));
    c.EndUpdate(); // unbalanced: ignored
    QCOMPARE(c.UpdateCount(), 0);
    QCOMPARE(c.updates.size(), 1);
}

void tst_Collection::assign()
{
    TRecordingCollection source;
    source.AddValue(10);
    source.AddValue(20);
    TRecordingCollection dest;
    dest.AddValue(1);
    dest.updates.clear();
    QVERIFY(dest.Assign(&source));
    QCOMPARE(dest.values(), QList<int>({10, 20}));
    QCOMPARE(dest.updates, QList<int>({-1}));
    QCOMPARE(source.values(), QList<int>({10, 20}));

    dest.updates.clear();
    QVERIFY(dest.Assign(&dest)); // itself: nothing happens
    QCOMPARE(dest.values(), QList<int>({10, 20}));
    QVERIFY(dest.updates.isEmpty());
}

void tst_Collection::assignRefusesOtherSources()
{
    // A collection of another item class, an item of another class and null
    // are refused: the result says so, nothing changes, nobody is told.
    TRecordingCollection c;
    TValueItem *item = c.AddValue(1);
    c.updates.clear();
    TOtherCollection other;
    other.Add();
    QCOMPARE(other.ItemMetaObject(), &TOtherItem::staticMetaObject);
    QCOMPARE(c.ItemMetaObject(), &TValueItem::staticMetaObject);
    QVERIFY(!c.Assign(&other));
    QVERIFY(!c.Assign(nullptr));
    QVERIFY(!item->Assign(other.Items(0)));
    QVERIFY(!item->Assign(nullptr));
    QCOMPARE(c.values(), QList<int>({1}));
    QVERIFY(c.updates.isEmpty());
}

void tst_Collection::destructionFreesEveryItem()
{
    auto *c = new TRecordingCollection;
    const TCollection *collection = c;
    for (int v : {1, 2, 3})
        c->AddValue(v);
    QCOMPARE(TValueItem::alive, 3);
    // As each item goes, the collection no longer lists it: nothing can
    // reach a freed item through the collection while it is destroyed.
    QList<int> countsLeft;
    for (int i = 0; i < c->Count(); ++i) {
        TCollectionItem *item = c->Items(i);
        connect(item, &QObject::destroyed, this, [&countsLeft, collection, item] {
            for (int k = 0; k < collection->Count(); ++k)
                QVERIFY2(collection->Items(k) != item, "a freed item is still in the collection");
            countsLeft << collection->Count();
        });
    }
    QList<int> log;
    c->log = &log;
    delete c;
    QCOMPARE(TValueItem::alive, 0);
    QCOMPARE(countsLeft, QList<int>({2, 1, 0}));
    QVERIFY(log.isEmpty()); // destruction reports nothing
}

void tst_Collection::ownerAndDisplayName()
{
    QObject owner;
    TRecordingCollection c(&owner);
    QCOMPARE(c.Owner(), &owner);
    QVERIFY(!c.parent()); // owned by its owner's code, not by Qt
    QCOMPARE(c.Add()->DisplayName(), QStringLiteral("TValueItem"));
}

QTEST_GUILESS_MAIN(tst_Collection)
#include "tst_collection.moc"
