/*
 * Whole days reduce to a signed phase by integer remainder; the sine takes fractional days without
 * reducing them.
 */
#include "core/cycles.h"

#include <cmath>
#include <numbers>

namespace core {

int cyclePhase(CalendarDate birth, CalendarDate day, const Cycle& cycle)
{
    return (dayNumber(day) - dayNumber(birth)) % cycle.period;
}

double cycleValue(double t, const Cycle& cycle)
{
    return std::sin(2 * std::numbers::pi * t / cycle.period);
}

} // namespace core
