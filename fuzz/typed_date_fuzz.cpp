// Typed dates: whatever day, month and year are typed, the check is safe; a date it accepts
// is a real day with its weekday, steps by days to the day its day number says, and reads back
// from YYYY-MM-DD as itself.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/calendar.h"

namespace {
bool same(core::CalendarDate a, core::CalendarDate b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year && a.weekday == b.weekday;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    core::parseIsoDate(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size < 8)
        return 0;
    core::CalendarDate typed{data[0], data[1], std::uint16_t(data[2] | data[3] << 8), data[4]};
    if (!core::validateDate(typed))
        return 0;
    if (typed.weekday < 1 || typed.weekday > 7 || typed.year == 0 ||
        typed.day > core::monthLength(typed.month, typed.year))
        std::abort();
    if (typed.weekday != core::weekdayOfDayNumber(core::dayNumber(typed)))
        std::abort();

    // A step of up to some 90 years either way, as the chart and the search take.
    const int count = std::int16_t(data[5] | data[6] << 8);
    const core::CalendarDate stepped = core::addDays(typed, count);
    // Past year 65535 the year wraps to 0, and back.
    const bool wrapped = count > 0 ? stepped.year < typed.year : stepped.year > typed.year;
    if (!wrapped && core::dayNumber(stepped) != core::dayNumber(typed) + count)
        std::abort();
    if (!same(core::addDays(stepped, -count), typed))
        std::abort();

    if (typed.year <= 9999) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", typed.year, typed.month, typed.day);
        const auto read = core::parseIsoDate(text);
        if (!read || !same(*read, typed))
            std::abort();
    }
    return 0;
}
