#pragma once
// Test access to a segment display's layout and module types.

#include "controls/SegmentDisplay.h"
#include "controls/segmentdisplay/DoubleDotModuleType.h"
#include "controls/segmentdisplay/ModuleImageCache.h"
#include "controls/segmentdisplay/ModuleTypes.h"
#include "controls/segmentdisplay/SegmentLayout.h"
#include "controls/segmentdisplay/SevenSegmentDotModuleType.h"
#include "controls/segmentdisplay/SevenSegmentModuleType.h"

#include <QList>
#include <QRect>

class TestSegmentDisplay : public TSegmentDisplay
{
public:
    using TSegmentDisplay::Arrange;
    using TSegmentDisplay::ImageCache;
    using TSegmentDisplay::ModuleTypes;
    using TSegmentDisplay::SymbolIndex;
    using TSegmentDisplay::TSegmentDisplay;

    /// Every display position with its place on the control, as a paint at
    /// the current size lays them out.
    QList<TModule> ModuleList() const { return Arrange(rect()).Modules; }

    /// The module type registered at `index`, as its concrete class.
    template<class T>
    T *ModuleType(size_t index) const
    {
        return static_cast<T *>(ModuleTypes()[index].get());
    }
};

/// The module list of any display, a program's too: the address of a
/// protected member taken through the test class works on every display.
inline QList<TModule> ModuleListOf(const TSegmentDisplay &display)
{
    constexpr auto arrange = &TestSegmentDisplay::Arrange;
    return (display.*arrange)(display.rect()).Modules;
}

/// The rectangle from (left, top) up to, but not including, (right, bottom).
inline QRect RectFromEdges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

/// The exclusive right and bottom edges of a rectangle.
inline int RightEdge(const QRect &r)
{
    return r.x() + r.width();
}
inline int BottomEdge(const QRect &r)
{
    return r.y() + r.height();
}
