#pragma once
// The three biorhythm cycles: sine waves that start at zero, rising, on the day of birth.

#include <array>
#include <cstdint>

#include "core/calendar.h"

namespace core {

struct Cycle {
    const char* name;
    std::int32_t period; // days
};

// In band order from top to bottom; every per-cycle array of the program follows this order.
inline constexpr std::array<Cycle, 3> kCycles{{
    {"Physical", 23},
    {"Emotional", 28},
    {"Intellectual", 33},
}};

// Days from birth to day modulo the period, with the sign of the difference: from
// -(period - 1) to period - 1, negative before the birth date.
int cyclePhase(CalendarDate birth, CalendarDate day, const Cycle& cycle);

// sin(2 pi t / period) for t days since birth; t may be fractional or negative.
double cycleValue(double t, const Cycle& cycle);

} // namespace core
