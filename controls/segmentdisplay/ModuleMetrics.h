#pragma once
// The drawing sizes of a module: what every drawn module type measures its
// width and builds its drawing from, for one module height and design.

class TDesign;

/// Sizes in pixels, single precision. The drawing area lies in the module at
/// (Margin, Margin) and is InnerWidth x InnerHeight before the tilt.
struct TModuleMetrics
{
    float Margin = 0.0f;       ///< free border between the module's edge and the drawing: 1
    float InnerHeight = 0.0f;  ///< module height - 2 * Margin, at least 1
    float InnerWidth = 0.0f;   ///< module height / ModuleRatio - 2 * Margin, at least 1
    float TiltOffset = 0.0f;   ///< shift of the top against the bottom: InnerHeight * TiltRatio if above 0, else 0
    float Tilt = 0.0f;         ///< the design's TiltRatio, also when 0 or below
    float SegmentWidth = 0.0f; ///< InnerHeight * SegmentRatio
    float SlitWidth = 0.0f;    ///< InnerHeight * SlitRatio
    float EdgeWidth = 0.0f;    ///< InnerHeight * EdgeRatio
};

/// The drawing sizes of a module of `height` pixels (which may be 0 or
/// negative).
TModuleMetrics MeasureModule(int height, const TDesign &design);

/// The module width before tilt and point: height / ModuleRatio, rounded.
int ModuleRatioWidth(int height, const TDesign &design);
