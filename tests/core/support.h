/*
 * Builds dates and offset lists in short form and reads lists back as vectors that compare and
 * print easily.
 */
#pragma once
// Small helpers shared by the core tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/allocation.h"
#include "core/calendar.h"
#include "core/clock.h"
#include "core/search.h"

namespace coretest {

// The weekday is stored as given, not worked out from the date.
inline core::CalendarDate date(int day, int month, int year, int weekday = 0)
{
    return {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
            static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(weekday)};
}

inline std::vector<int> values(core::DayOffsetList list)
{
    const auto offsets = core::offsetsOf(list);
    return {offsets.begin(), offsets.end()};
}

// A list block that the test owns and that goes when the test ends.
struct OwnedList {
    // Public so that the code under test can write its result here; whatever block it holds at the
    // end is released.
    core::DayOffsetList list;
    explicit OwnedList(core::DayOffsetList l = {}) : list(l) {}
    explicit OwnedList(std::initializer_list<int> offsets)
    {
        // This block comes from the counted allocator, so build lists before arming a staged
        // failure.
        list.offsets = core::allocateArray<std::uint16_t>(offsets.size() + 1);
        std::uint16_t* out = list.offsets;
        for (int offset : offsets)
            *out++ = static_cast<std::uint16_t>(offset);
        *out = core::kOffsetEnd;
    }
    // A copy would release the same block twice.
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() { core::releaseOffsets(list); }
};

} // namespace coretest
