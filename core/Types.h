#pragma once
// Small value types shared by the controls: integer rectangles and sizes in
// pixels, single-precision points, the horizontal alignment, and the check
// that a value belongs to its enumeration.

#include <QMetaEnum>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>

/// A rectangle in pixels whose right and bottom edges are exclusive.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    /// The same area as a QRect (Qt stores the inclusive right and bottom).
    QRect ToQRect() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
    static TRect FromQRect(const QRect &r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

/// A width (cx) and height (cy) in pixels.
struct TSize
{
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(const TSize &, const TSize &) = default;
};

/// A point with single-precision coordinates.
struct TPointF
{
    float x = 0.0f;
    float y = 0.0f;

    QPointF ToQPointF() const { return QPointF(x, y); }
    friend constexpr bool operator==(const TPointF &, const TPointF &) = default;
};

namespace DisplayControlsEnums {
Q_NAMESPACE

/// Horizontal placement of content inside a control.
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)
} // namespace DisplayControlsEnums

using DisplayControlsEnums::TAlignment;
using enum DisplayControlsEnums::TAlignment;

namespace DisplayControls {

/// Whether Value is one of the named values of its enumeration (declared
/// with Q_ENUM or Q_ENUM_NS). Forms, settings and scripts can pass any
/// integer to an enumeration property; its setter refuses the others.
template<class E>
bool IsEnumValue(E Value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(Value)) != nullptr;
}

} // namespace DisplayControls
