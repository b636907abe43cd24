#pragma once
// wavelore-query chart: the chart a program's window shows for some people on some date, painted
// by the program's own painting code on a desk with no display, and written as a PNG file.

#include <ostream>
#include <string>

#include "win32/chart_picture.h"

namespace query {

enum class ChartOutcome {
    Written,
    Refused,  // a name that tidies to nothing, a file that is not a regular file, or a write
              // that failed: told in `err`
    NoMemory, // told in `err`
};

ChartOutcome writeChart(const win32::ChartPicture& picture, const std::string& path,
                        std::ostream& err);

} // namespace query
