#include "controls/ColorNode.h"

#include <QPointer>

TColorNode::TColorNode(TCollection *collection) : TCollectionItem(collection)
{}

void TColorNode::SetOnColor(TGraphicsColor value)
{
    if (value == m_onColor)
        return;
    m_onColor = value;
    Changed(false);
}

void TColorNode::SetOffColor(TGraphicsColor value)
{
    if (value == m_offColor)
        return;
    m_offColor = value;
    Changed(false);
}

void TColorNode::SetLevel(float value)
{
    if (value == m_level) // a NaN never equals, so it is always stored
        return;
    m_level = value;
    Changed(false);
}

QString TColorNode::DisplayName() const
{
    return QStringLiteral("Level %1").arg(Index() + 1);
}

bool TColorNode::Assign(const TCollectionItem *source)
{
    const auto *node = qobject_cast<const TColorNode *>(source);
    if (!node)
        return false;
    // Each setter reports its change, and a handler of the report may free
    // either node: the values are taken first, and this node is written
    // only while it lives.
    const TGraphicsColor onColor = node->m_onColor;
    const TGraphicsColor offColor = node->m_offColor;
    const float level = node->m_level;
    const QPointer<TColorNode> self = this;
    SetOnColor(onColor);
    if (self)
        SetOffColor(offColor);
    if (self)
        SetLevel(level);
    return true;
}
