/*
 * Derives a module's drawing sizes from its height and the design's ratios. ModuleRatioWidth gives
 * the rounded width, height / ModuleRatio, without the clamping that MeasureModule applies.
 */
#include "controls/segmentdisplay/ModuleMetrics.h"

#include "controls/SegmentDesign.h"
#include "core/Rounding.h"

TModuleMetrics MeasureModule(int height, const TDesign &design)
{
    const float h = float(height);
    TModuleMetrics m;
    m.Margin = 1.0f;
    m.InnerHeight = h - 2.0f * m.Margin;
    m.InnerWidth = h / design.ModuleRatio() - 2.0f * m.Margin;
    // Both inner sizes are raised to at least 1, so the sizes taken from them never collapse. For
    // example, a height of 2 gives an InnerHeight of 0, which becomes 1.
    if (m.InnerHeight < 1.0f)
        m.InnerHeight = 1.0f;
    if (m.InnerWidth < 1.0f)
        m.InnerWidth = 1.0f;
    const float tilt = design.TiltRatio();
    m.TiltOffset = tilt > 0.0f ? m.InnerHeight * tilt : 0.0f;
    m.Tilt = tilt;
    m.SegmentWidth = m.InnerHeight * design.SegmentRatio();
    m.SlitWidth = m.InnerHeight * design.SlitRatio();
    m.EdgeWidth = m.InnerHeight * design.EdgeRatio();
    return m;
}

int ModuleRatioWidth(int height, const TDesign &design)
{
    return DisplayControls::Round(float(height) / design.ModuleRatio());
}
