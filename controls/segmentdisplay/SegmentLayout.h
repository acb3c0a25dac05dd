#pragma once
// Where the modules of a segment display go: the one geometry that painting,
// the size hint and the tests share.

#include <QList>
#include <QRect>
#include <QVarLengthArray>

class TModuleType;

/// One display position: its kind and its place on the control.
struct TModule
{
    TModuleType *ModuleType = nullptr;
    QRect Rect;
};

/// The layout of a display's modules in one rectangle, for the display's
/// current settings. All modules of a type are equally wide; edges stay
/// within 2^29 pixels of the origin.
struct TSegmentLayout
{
    /// The module height: the rectangle's height less twice the padding. It
    /// may be 0 or negative.
    int ModuleHeight = 0;
    /// Pixels between neighbouring modules; negative ones overlap.
    int Gap = 0;
    /// The width of the modules of each registered type, in registration order.
    QVarLengthArray<int, 4> TypeWidths;
    /// The block of all modules with their gaps.
    qint64 Width = 0;
    /// One per display position, left to right (empty when only measured).
    QList<TModule> Modules;
};
