#pragma once
// The seven segments of a digit, sets of them, and the segment shapes.

#include <QMetaType>
#include <QObject>
#include <cstdint>
#include <initializer_list>

namespace SegmentDisplayEnums {
Q_NAMESPACE

/// One segment of a seven-segment digit.
enum TSegment : int {
    SegA, ///< top
    SegB, ///< upper right
    SegC, ///< lower right
    SegD, ///< bottom
    SegE, ///< lower left
    SegF, ///< upper left
    SegG, ///< middle
};
Q_ENUM_NS(TSegment)

/// The shape of the segments.
enum TSegmentStyle : int {
    ssClassic, ///< mitred segments that meet along 45-degree diagonals
    ssBlock,   ///< plain rectangular bars
    ss80th,    ///< bars with rounded outer corners
};
Q_ENUM_NS(TSegmentStyle)
} // namespace SegmentDisplayEnums

using SegmentDisplayEnums::TSegment;
using SegmentDisplayEnums::TSegmentStyle;
using enum SegmentDisplayEnums::TSegment;
using enum SegmentDisplayEnums::TSegmentStyle;

/// A set of segments, held as a mask with bit 0 for SegA up to bit 6 for SegG.
/// Values outside TSegment are never in a set: including or excluding them
/// does nothing.
class TSegments
{
public:
    constexpr TSegments() = default;
    constexpr TSegments(std::initializer_list<TSegment> segments)
    {
        for (TSegment s : segments)
            Include(s);
    }
    /// The set of the mask's bits 0 to 6; higher bits are dropped.
    static constexpr TSegments FromMask(std::uint32_t mask)
    {
        TSegments s;
        s.m_mask = mask & AllMask;
        return s;
    }

    constexpr std::uint32_t Mask() const { return m_mask; }
    constexpr bool IsEmpty() const { return m_mask == 0; }
    constexpr bool Contains(TSegment s) const { return IsSegment(s) && ((m_mask >> unsigned(s)) & 1u); }
    constexpr TSegments &Include(TSegment s)
    {
        if (IsSegment(s))
            m_mask |= 1u << unsigned(s);
        return *this;
    }
    constexpr TSegments &Exclude(TSegment s)
    {
        if (IsSegment(s))
            m_mask &= ~(1u << unsigned(s));
        return *this;
    }

    friend constexpr bool operator==(TSegments, TSegments) = default;

    static constexpr std::uint32_t AllMask = 0x7F;

private:
    static constexpr bool IsSegment(TSegment s) { return unsigned(s) <= unsigned(SegG); }

    std::uint32_t m_mask = 0;
};

Q_DECLARE_METATYPE(TSegments)
