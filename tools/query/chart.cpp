#include "tools/query/chart.h"

#include <optional>
#include <tuple>
#include <vector>

#include "core/people.h"
#include "desk/present/headless.h"
#include "desk/raster/png.h"
#include "tools/query/chart_editions.h"

namespace query {

namespace {

// The chart, painted on the UI thread of a headless desk of its own; nothing when that desk
// did not see the painting through.
std::optional<core::ChartPictureOutcome> paint(const ChartRequest& request, desk::Bitmap& pixels)
{
    core::ChartPictureOutcome result = core::ChartPictureOutcome::NoWindow;
    desk::present::Headless desk;
    desk.start([&] {
        result = request.edition == Edition::Pm ? paintPmChart(request, pixels)
                                                : paintWin32Chart(request, pixels);
        return 0;
    });
    if (!desk.waitIdle() || !desk.finished() || desk.crashed())
        return std::nullopt;
    return result;
}

} // namespace

core::ChartPicture pictureFor(const ChartRequest& request,
                              std::string (*codePage)(std::string_view),
                              std::pair<int, int> editionSize)
{
    core::ChartPicture picture;
    picture.date = request.date;
    for (const ChartPerson& person : request.people)
        picture.people.push_back({codePage(person.name), person.birth});
    picture.grid = request.grid;
    std::tie(picture.width, picture.height) = request.size.value_or(editionSize);
    return picture;
}

ChartOutcome writeChart(const ChartRequest& request, const std::string& path, std::ostream& out,
                        std::string& why)
{
    desk::Bitmap pixels;
    const std::optional<core::ChartPictureOutcome> outcome = paint(request, pixels);
    if (!outcome) {
        why = "the chart could not be painted";
        return ChartOutcome::NoMemory;
    }
    switch (*outcome) {
    case core::ChartPictureOutcome::Painted: break;
    case core::ChartPictureOutcome::NoName:
        why = "a person's name must have more than spaces in it";
        return ChartOutcome::Refused;
    case core::ChartPictureOutcome::NoMemory:
        why = core::kAddPersonNoMemoryText;
        return ChartOutcome::NoMemory;
    case core::ChartPictureOutcome::NoWindow:
        why = "the chart's window could not be made";
        return ChartOutcome::NoMemory;
    }
    if (path == "-") {
        const std::vector<unsigned char> file = desk::encodePng(pixels);
        if (file.empty()) {
            why = "the picture could not be made";
            return ChartOutcome::NoMemory;
        }
        // Whether it got there is the standard output's own check, made once at the end.
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return ChartOutcome::Written;
    }
    std::string reason;
    if (!desk::writePng(pixels, path, reason)) {
        why = "cannot write " + path + ": " + reason;
        return ChartOutcome::Refused;
    }
    return ChartOutcome::Written;
}

} // namespace query
