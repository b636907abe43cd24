#pragma once
// wavelore-query chart: the chart a program's window shows for some people on some date, painted
// by the program's own painting code on a desk with no display, and written as a PNG file or
// to the standard output.

#include <ostream>
#include <string>

#include "tools/query/chart_request.h"

namespace query {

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
