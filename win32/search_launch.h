#pragma once
// What the main window hands the search dialog when it opens it: the dialog owns the block
// from then on and releases it when it closes.

#include <cstdint>

#include "core/calendar.h"
#include "core/people.h"

namespace win32 {

struct SearchLaunchRecord {
    core::Person* people;     // the list as it stood when the dialog was opened
    core::CalendarDate* date; // the chart's current date, written by Go To and Next
    std::int32_t* animation;  // the chart's animation flag, paused during a walk
};

inline constexpr char kSearchNoMemoryText[] = "Cannot allocate memory to search for dates!";

} // namespace win32
