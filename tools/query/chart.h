#pragma once
// wavelore-query chart: the chart a program's window shows for some people on some date, painted
// by the program's own painting code on a desk with no display, and written as a PNG file or
// to the standard output.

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
    Refused, // a name that tidies to nothing, or a picture that cannot be written (also over
             // what may not be replaced)
    NoMemory,
};

// The picture goes to the file at `path`, or to `out` when the path is "-". What went wrong,
// when something did, is told in `why`.
ChartOutcome writeChart(const ChartRequest& request, const std::string& path, std::ostream& out,
                        std::string& why);

} // namespace query
