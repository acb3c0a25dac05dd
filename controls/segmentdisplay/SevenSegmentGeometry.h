#pragma once
// The seven-segment digit's geometry: the outline and the centre of every
// segment for one module's drawing sizes and segment style.

#include "controls/SegmentDesign.h"
#include "controls/Segments.h"
#include "controls/segmentdisplay/ModuleMetrics.h"

#include <QPointF>
#include <array>
#include <span>

/// A point with single-precision coordinates: the geometry is computed in
/// single precision, exactly as written.
struct TFloatPoint
{
    float x = 0.0f;
    float y = 0.0f;

    QPointF ToQPointF() const { return QPointF(x, y); }
    friend bool operator==(const TFloatPoint &, const TFloatPoint &) = default;
};

/// Drawing coordinates: the origin is the top-left corner of the drawing
/// area (which lies at (Margin, Margin) in the module), x to the right and y
/// downwards, in pixels.
struct TSevenSegmentGeometry
{
    /// An empty geometry: every outline without points.
    TSevenSegmentGeometry() = default;
    /// The digit for the drawing sizes, sheared to the right when the tilt is
    /// above 0.
    TSevenSegmentGeometry(const TModuleMetrics &metrics, TSegmentStyle style);

    /// The closed outline of a segment. In the rounded style the vertical
    /// segments have seven points, P3 and P4 being the control points of a
    /// cubic curve from P2 to P5.
    std::span<const TFloatPoint> Points(TSegment s) const
    {
        return {Outlines[s].Points.data(), size_t(Outlines[s].Count)};
    }

    struct TOutline
    {
        std::array<TFloatPoint, 7> Points;
        int Count = 0;
    };

    float EdgeDiagonal = 0.0f;      ///< EdgeWidth / sqrt(2)
    float SlitDiagonal = 0.0f;      ///< SlitWidth / sqrt(2)
    float HorzSegmentLength = 0.0f; ///< length of a horizontal segment, for the glow
    float VertSegmentLength = 0.0f; ///< length of a vertical segment, for the glow
    std::array<TOutline, 7> Outlines;
    /// The centre of every segment, where its glow is brightest.
    std::array<TFloatPoint, 7> Centers;
};
