#pragma once
// A meter that opens its layout, the geometry and colour table it keeps
// between changes, to the tests.

#include "controls/LedMeter.h"

class TestLedMeter : public TLedMeter
{
public:
    using TLedMeter::layoutGeometry;
    using TLedMeter::layoutStale;
    using TLedMeter::peakFallTimer;
    using TLedMeter::peakTimerObject;
    using TLedMeter::segmentNodes;
    using TLedMeter::setClock;
    using TLedMeter::TLedMeter;
    using TLedMeter::updateLayout;
};

// The same for a meter that a program created. A pointer to a member named
// through TestLedMeter, where it is public, applies to every TLedMeter.
namespace TestLedMeterAccess {

inline void updateLayout(TLedMeter *meter)
{
    (meter->*(&TestLedMeter::updateLayout))();
}

inline const TLedMeterGeometry &layoutGeometry(const TLedMeter *meter)
{
    return (meter->*(&TestLedMeter::layoutGeometry))();
}

} // namespace TestLedMeterAccess
