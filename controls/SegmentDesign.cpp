#include "controls/SegmentDesign.h"

#include "core/Types.h"

TDesign::TDesign(QObject *parent) : TPersistent(parent) {}

namespace {

// Stores v and reports true unless it equals the field or is out of range.
template<class T>
bool store(T &field, T v, bool outOfRange)
{
    if (v == field || outOfRange)
        return false;
    field = v;
    return true;
}

} // namespace

// Ratios that must be positive also refuse 0; the slit and the edge may be 0.
void TDesign::SetModuleRatio(float v) { if (store(m_moduleRatio, v, v <= 0.0f)) Changed(); }
void TDesign::SetSegmentRatio(float v) { if (store(m_segmentRatio, v, v <= 0.0f)) Changed(); }
void TDesign::SetTiltRatio(float v) { if (store(m_tiltRatio, v, false)) Changed(); }
void TDesign::SetSlitRatio(float v) { if (store(m_slitRatio, v, v < 0.0f)) Changed(); }
void TDesign::SetEdgeRatio(float v) { if (store(m_edgeRatio, v, v < 0.0f)) Changed(); }
void TDesign::SetDarkVisible(bool v) { if (store(m_darkVisible, v, false)) Changed(); }
void TDesign::SetInnerGlow(bool v) { if (store(m_innerGlow, v, false)) Changed(); }
void TDesign::SetBackgroundColor(TGraphicsColor v) { if (store(m_backgroundColor, v, false)) Changed(); }
void TDesign::SetBrightColor(TGraphicsColor v) { if (store(m_brightColor, v, false)) Changed(); }
void TDesign::SetDarkColor(TGraphicsColor v) { if (store(m_darkColor, v, false)) Changed(); }
void TDesign::SetStyle(TSegmentStyle v) { if (store(m_style, v, !DisplayControls::IsEnumValue(v))) Changed(); }

void TDesign::Assign(const TPersistent *Source)
{
    if (const auto *source = qobject_cast<const TDesign *>(Source)) {
        m_moduleRatio = source->m_moduleRatio;
        m_segmentRatio = source->m_segmentRatio;
        m_tiltRatio = source->m_tiltRatio;
        m_slitRatio = source->m_slitRatio;
        m_edgeRatio = source->m_edgeRatio;
        m_darkVisible = source->m_darkVisible;
        m_innerGlow = source->m_innerGlow;
        m_backgroundColor = source->m_backgroundColor;
        m_brightColor = source->m_brightColor;
        m_darkColor = source->m_darkColor;
        m_style = source->m_style;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

bool TDesign::IsEqual(const TDesign &other) const
{
    return m_moduleRatio == other.m_moduleRatio && m_segmentRatio == other.m_segmentRatio
           && m_tiltRatio == other.m_tiltRatio && m_slitRatio == other.m_slitRatio
           && m_edgeRatio == other.m_edgeRatio && m_darkVisible == other.m_darkVisible
           && m_innerGlow == other.m_innerGlow && m_backgroundColor == other.m_backgroundColor
           && m_brightColor == other.m_brightColor && m_darkColor == other.m_darkColor && m_style == other.m_style;
}

void TDesign::Changed()
{
    NotifyObservers(TObservedOperation::ooChange);
}
