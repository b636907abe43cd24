// The search dialog's result lines: whatever a line holds, reading it is safe, and every line
// the dialog writes reads back as the day it was written for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/calendar.h"
#include "core/search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    core::parseResultDate(text);

    // The first bytes as a start date and an offset, the way a search lists its days.
    if (size < 6)
        return 0;
    core::CalendarDate start{data[0], data[1], std::uint16_t(data[2] | data[3] << 8), 0};
    if (!core::validateDate(start))
        return 0;
    const std::uint16_t offset = std::uint16_t(data[4] | data[5] << 8);
    const core::CalendarDate day = core::addDays(start, offset);
    const core::CalendarDate read = core::parseResultDate(core::formatResultDate(start, offset));
    if (read.day != day.day || read.month != day.month || read.year != day.year ||
        read.weekday != day.weekday)
        std::abort();
    return 0;
}
