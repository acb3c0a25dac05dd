#pragma once
// The colour nodes of an LED meter.

#include "controls/ColorNode.h"
#include "controls/DisplayControlsLedMeterExport.h"

class TLedMeter;

/// The colour nodes of a meter, in order of their levels (nothing sorts
/// them). Every change of the list or of a node runs the meter's Changed.
class DISPLAYCONTROLSLEDMETER_EXPORT TColorNodeCollection : public TOwnedCollection
{
    Q_OBJECT

public:
    /// An empty collection of TColorNode items owned by `meter` (which may
    /// be null for a collection on its own).
    explicit TColorNodeCollection(TLedMeter *meter);

    /// The node at `index`; null when `index` is out of range.
    TColorNode *Items(int index) const;
    /// Appends a node with the values of a new node and returns it; null
    /// when a handler of the change (the meter's OnChange) has already freed
    /// it.
    TColorNode *Add();

    /// The node lookup for segments: for each of the `count` levels, in
    /// order of increasing segment position, the index of the first node at
    /// or after the previous segment's node whose level is not below it (the
    /// last node for levels above every node). One forward scan over the
    /// nodes; a NaN level stops the scan. With no nodes every index is 0.
    void LookupNodes(const float *levels, int count, int *nodeIndex) const;

protected:
    void Update(TCollectionItem *item) override;

private:
    TLedMeter *m_meter;
};
