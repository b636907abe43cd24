#include "tools/query/chart.h"

#include <optional>

#include "core/people.h"
#include "desk/present/headless.h"
#include "desk/raster/png.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/module.h"

namespace query {

namespace {

struct Painting {
    win32::ChartPictureOutcome outcome = win32::ChartPictureOutcome::NoWindow;
    desk::Bitmap pixels;
};

// The picture, painted on the UI thread of a headless desk of its own.
std::optional<Painting> paint(const win32::ChartPicture& picture)
{
    Painting painting;
    desk::present::Headless desk;
    desk.start([&] {
        return desk::winapi::runProgram([&] {
            painting.outcome = win32::paintChartPicture(picture, [&](HWND window) {
                desk::Desk& here = desk::current();
                painting.pixels = here.windows.clientPixels(desk::winapi::toWindow(window));
            });
            return 0;
        });
    });
    if (!desk.waitIdle() || !desk.finished() || desk.crashed())
        return std::nullopt;
    return painting;
}

} // namespace

ChartOutcome writeChart(const win32::ChartPicture& picture, const std::string& path,
                        std::ostream& err)
{
    std::optional<Painting> painting = paint(picture);
    if (!painting) {
        err << "wavelore-query: the chart could not be painted\n";
        return ChartOutcome::NoMemory;
    }
    switch (painting->outcome) {
    case win32::ChartPictureOutcome::Painted: break;
    case win32::ChartPictureOutcome::NoName:
        err << "wavelore-query: a person's name must have more than spaces in it\n";
        return ChartOutcome::Refused;
    case win32::ChartPictureOutcome::NoMemory:
        err << core::kAddPersonNoMemoryText << '\n';
        return ChartOutcome::NoMemory;
    case win32::ChartPictureOutcome::NoWindow:
        err << "wavelore-query: the chart's window could not be made\n";
        return ChartOutcome::NoMemory;
    }
    if (!desk::writePng(painting->pixels, path)) {
        err << "wavelore-query: cannot write " << path
            << " (a picture replaces only a regular file)\n";
        return ChartOutcome::Refused;
    }
    return ChartOutcome::Written;
}

} // namespace query
