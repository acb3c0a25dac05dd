/*
 * Ties a TOwnedCollection of colour nodes to its meter. Items and Add cast the base collection's
 * items, LookupNodes maps segment levels to node indices in one forward pass, and Update passes
 * every change on to the meter.
 */
#include "controls/ColorNodeCollection.h"

#include "controls/LedMeter.h"

TColorNodeCollection::TColorNodeCollection(TLedMeter *meter)
    : TOwnedCollection(meter, TCollection::ItemClassOf<TColorNode>()), m_meter(meter)
{}

TColorNode *TColorNodeCollection::Items(int index) const
{
    return static_cast<TColorNode *>(TCollection::Items(index));
}

TColorNode *TColorNodeCollection::Add()
{
    return static_cast<TColorNode *>(TCollection::Add());
}

void TColorNodeCollection::LookupNodes(const float *levels, int count, int *nodeIndex) const
{
    const int c = Count();
    // The index never goes back, so the levels must not decrease; nodes 0.5, 0.75 and 1.0 with
    // levels 0.4, 0.6 and 1.2 give 0, 1 and 2.
    int i = 0;
    for (int s = 0; s < count; ++s) {
        const float v = levels[s];
        // A comparison with a NaN is false and stops the scan.
        while (i < c - 1 && v > Items(i)->Level())
            ++i;
        nodeIndex[s] = i;
    }
}

void TColorNodeCollection::Update(TCollectionItem *item)
{
    TOwnedCollection::Update(item);
    // m_meter is null for a collection on its own.
    if (m_meter)
        m_meter->Changed();
}
