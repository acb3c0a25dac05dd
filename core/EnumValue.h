#pragma once
// The check that a value belongs to its enumeration.

#include <QMetaEnum>

namespace DisplayControls {

/// Whether value is one of the named values of its enumeration (declared
/// with Q_ENUM or Q_ENUM_NS). Forms, settings and scripts can pass any
/// integer to an enumeration property; its setter refuses the others.
template<class E>
bool IsEnumValue(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value)) != nullptr;
}

} // namespace DisplayControls
