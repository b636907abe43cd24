#pragma once
// What a chart is asked for: the edition, the date, the people, the grid and the size.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"

namespace query {

enum class Edition { Win32, Pm };

struct ChartPerson {
    std::string name; // UTF-8, as typed
    core::CalendarDate birth;
};

struct ChartRequest {
    Edition edition = Edition::Win32;
    core::CalendarDate date;
    std::vector<ChartPerson> people; // in the order they are added
    bool grid = true;
    std::optional<std::pair<int, int>> size; // width and height; the edition's window otherwise
};

} // namespace query
