#pragma once
// A date as the tests write it, day/month/year, compared and printed without its weekday.

#include <ostream>

#include "core/calendar.h"

namespace testday {

struct Day {
    int day, month, year;
    bool operator==(const Day&) const = default;
};

inline Day dayOf(const core::CalendarDate& d)
{
    return {d.day, d.month, d.year};
}

inline std::ostream& operator<<(std::ostream& out, const Day& d)
{
    return out << d.day << '/' << d.month << '/' << d.year;
}

} // namespace testday
