#pragma once
// wavelore-query chart: the chart a program's window shows for some people on some date, painted
// by the program's own painting code on a desk with no display, and written as a PNG file.

#include <optional>
#include <ostream>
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

enum class ChartOutcome {
    Written,
    Refused,  // a name that tidies to nothing, or a picture that cannot be written (also over
              // what is not a regular file): told in `err`
    NoMemory, // told in `err`
};

ChartOutcome writeChart(const ChartRequest& request, const std::string& path, std::ostream& err);

} // namespace query
