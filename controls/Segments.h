#pragma once
// The seven segments of a digit, and sets of them.

#include "controls/DisplayControlsSegmentDisplayExport.h"
#include <QMetaType>
#include <QObject>
#include <cstdint>
#include <initializer_list>

/// A set of the segments of a seven-segment digit, held as a mask with bit 0
/// for SegA up to bit 6 for SegG. Values outside TSegment are never in a set:
/// including or excluding them does nothing.
///
/// \code
/// TSegments top{TSegments::SegA, TSegments::SegB, TSegments::SegF};
/// top.Include(TSegments::SegG);
/// \endcode
class DISPLAYCONTROLSSEGMENTDISPLAY_EXPORT TSegments
{
    Q_GADGET

public:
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
    Q_ENUM(TSegment)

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

    friend constexpr bool operator==(TSegments a, TSegments b) { return a.m_mask == b.m_mask; }
    friend constexpr bool operator!=(TSegments a, TSegments b) { return a.m_mask != b.m_mask; }

    static constexpr std::uint32_t AllMask = 0x7F;

private:
    static constexpr bool IsSegment(TSegment s) { return unsigned(s) <= unsigned(SegG); }

    std::uint32_t m_mask = 0;
};

using TSegment = TSegments::TSegment;

Q_DECLARE_METATYPE(TSegments)
