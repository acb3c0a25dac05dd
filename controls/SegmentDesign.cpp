/*
 * Implements the design's setters, its copy and its comparison. Every setter goes through store,
 * which refuses a value equal to the field or out of range; only a stored value leads to Changed,
 * which emits OnChanged. Assign copies all fields from another TDesign and then notifies once, and
 * IsEqual compares every field with ==.
 */
#include "controls/SegmentDesign.h"

#include "core/EnumValue.h"
#include "core/Exceptions.h"

TDesign::TDesign(QObject *parent) : QObject(parent)
{}

namespace {

// Stores value and reports true unless it equals the field or is out of range.
template<class T>
bool store(T &field, T value, bool outOfRange)
{
    // The equality test comes first, so a repeated value returns false without the range being
    // looked at.
    if (value == field || outOfRange)
        return false;
    field = value;
    return true;
}

} // namespace

// Ratios that must be positive also refuse 0; the slit and the edge may be 0.
void TDesign::SetModuleRatio(float value)
{
    if (store(m_moduleRatio, value, value <= 0.0f))
        Changed();
}
void TDesign::SetSegmentRatio(float value)
{
    if (store(m_segmentRatio, value, value <= 0.0f))
        Changed();
}
void TDesign::SetTiltRatio(float value)
{
    // Tilt has no range check: a negative value such as -0.2f is stored and notifies.
    if (store(m_tiltRatio, value, false))
        Changed();
}
void TDesign::SetSlitRatio(float value)
{
    // Here 0.0f is accepted and -0.01f refused; the ratios above refuse 0.0f as well.
    if (store(m_slitRatio, value, value < 0.0f))
        Changed();
}
void TDesign::SetEdgeRatio(float value)
{
    if (store(m_edgeRatio, value, value < 0.0f))
        Changed();
}
void TDesign::SetDarkVisible(bool value)
{
    if (store(m_darkVisible, value, false))
        Changed();
}
void TDesign::SetInnerGlow(bool value)
{
    if (store(m_innerGlow, value, false))
        Changed();
}
void TDesign::SetBackgroundColor(TGraphicsColor value)
{
    if (store(m_backgroundColor, value, false))
        Changed();
}
void TDesign::SetBrightColor(TGraphicsColor value)
{
    if (store(m_brightColor, value, false))
        Changed();
}
void TDesign::SetDarkColor(TGraphicsColor value)
{
    if (store(m_darkColor, value, false))
        Changed();
}
void TDesign::SetStyle(TSegmentStyle value)
{
    // Refuses a value cast from an int that names no enumerator, such as TSegmentStyle(7).
    if (store(m_style, value, !DisplayControls::IsEnumValue(value)))
        Changed();
}

void TDesign::Assign(const QObject *object)
{
    const auto *source = qobject_cast<const TDesign *>(object);
    // qobject_cast yields null for a null object too, so both cases throw before any field is
    // touched.
    if (!source) {
        const QString sourceName =
            object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("Nil");
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2.")
                                .arg(sourceName, QString::fromLatin1(metaObject()->className())));
    }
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
    // Called once after all fields are copied, so listeners only see the whole new design, even
    // when nothing changed.
    Changed();
}

bool TDesign::IsEqual(const TDesign &other) const
{
    // Float fields are compared exactly, so 0.1f and 0.1000001f differ.
    return m_moduleRatio == other.m_moduleRatio && m_segmentRatio == other.m_segmentRatio &&
        m_tiltRatio == other.m_tiltRatio && m_slitRatio == other.m_slitRatio && m_edgeRatio == other.m_edgeRatio &&
        m_darkVisible == other.m_darkVisible && m_innerGlow == other.m_innerGlow &&
        m_backgroundColor == other.m_backgroundColor && m_brightColor == other.m_brightColor &&
        m_darkColor == other.m_darkColor && m_style == other.m_style;
}

void TDesign::Changed()
{
    emit OnChanged(this);
}
