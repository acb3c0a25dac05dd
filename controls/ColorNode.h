#pragma once
// One colour band of an LED meter's scale.

#include "controls/DisplayControlsLedMeterExport.h"
#include "core/Collection.h"
#include "core/Color.h"

#include <QString>

/// One colour band of a meter's scale: segments up to Level take OnColor when
/// lit and OffColor when dark.
class DISPLAYCONTROLSLEDMETER_EXPORT TColorNode : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(TGraphicsColor OnColor READ OnColor WRITE SetOnColor)
    Q_PROPERTY(TGraphicsColor OffColor READ OffColor WRITE SetOffColor)
    Q_PROPERTY(float Level READ Level WRITE SetLevel)

public:
    static constexpr TGraphicsColor DefaultOnColor = 0x91FF96;  ///< light green
    static constexpr TGraphicsColor DefaultOffColor = 0x1E3019; ///< dark green
    static constexpr float DefaultLevel = 1.0f;

    /// A node with the values of a new node; only a collection creates nodes
    /// (TColorNodeCollection::Add).
    explicit TColorNode(TCollection *collection);

    TGraphicsColor OnColor() const { return m_onColor; }
    TGraphicsColor OffColor() const { return m_offColor; }
    /// Upper end of this node's band on the meter's scale.
    float Level() const { return m_level; }

    /// The setters store a value that differs from the current one (a NaN
    /// level always differs) and report the change to the collection.
    void SetOnColor(TGraphicsColor value);
    void SetOffColor(TGraphicsColor value);
    void SetLevel(float value);

    /// "Level N", N the position in the collection plus one.
    QString DisplayName() const override;

    /// From another node: sets OnColor, OffColor and Level, in this order,
    /// through their setters, to the values `source` had when the copy
    /// began; stops when a handler of a change frees this node. Any other
    /// item is ignored.
    bool Assign(const TCollectionItem *source) override;

private:
    TGraphicsColor m_onColor = DefaultOnColor;
    TGraphicsColor m_offColor = DefaultOffColor;
    float m_level = DefaultLevel;
};
