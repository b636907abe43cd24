/*
 * Paints the requested chart into a bitmap on a desk made for that one request, and writes the
 * bitmap as a PNG only once the painting has succeeded. The other outcomes become a message in
 * `err` and a result that the command turns into its exit status.
 */
#include "tools/query/chart.h"

#include <optional>

#include "core/people.h"
#include "desk/present/headless.h"
#include "desk/raster/png.h"
#include "tools/query/chart_editions.h"

namespace query {

namespace {

// The chart, painted on the UI thread of a headless desk of its own; nothing when that desk
// did not see the painting through.
std::optional<Painted> paint(const ChartRequest& request, desk::Bitmap& pixels)
{
    // Declared before the desk so that it outlives it, as the program writes its answer here by
    // reference.
    Painted result = Painted::NoWindow;
    desk::present::Headless desk;
    desk.start([&] {
        result = request.edition == Edition::Pm ? paintPmChart(request, pixels)
                                                : paintWin32Chart(request, pixels);
        return 0;
    });
    // The answer counts only when the wait succeeded and the program ran to its end without
    // crashing.
    if (!desk.waitIdle() || !desk.finished() || desk.crashed())
        return std::nullopt;
    return result;
}

} // namespace

ChartOutcome writeChart(const ChartRequest& request, const std::string& path, std::ostream& err)
{
    desk::Bitmap pixels;
    const std::optional<Painted> outcome = paint(request, pixels);
    // A painting that did not complete shares the outcome of a lack of memory, so the command
    // exits with 1 rather than 2.
    if (!outcome) {
        err << "wavelore-query: the chart could not be painted\n";
        return ChartOutcome::NoMemory;
    }
    switch (*outcome) {
    case Painted::Yes: break;
    case Painted::NoName:
        err << "wavelore-query: a person's name must have more than spaces in it\n";
        return ChartOutcome::Refused;
    case Painted::NoMemory:
        err << core::kAddPersonNoMemoryText << '\n';
        return ChartOutcome::NoMemory;
    case Painted::NoWindow:
        err << "wavelore-query: the chart's window could not be made\n";
        return ChartOutcome::NoMemory;
    }
    if (!desk::writePng(pixels, path)) {
        err << "wavelore-query: cannot write " << path
            << " (a picture replaces only a regular file)\n";
        return ChartOutcome::Refused;
    }
    return ChartOutcome::Written;
}

} // namespace query
