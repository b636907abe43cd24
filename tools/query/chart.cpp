/*
 * Paints a chart in a window on a headless desk and delivers it as a PNG, to a file or to a
 * stream. writeChart hands a callback through paint to the painter of the requested edition, and
 * the callback encodes the pixels while the window still exists. pictureFor turns a request into
 * the data to paint, and takeClient finds the pixels of a window for such a callback. What the
 * painter and the callback report is then mapped to an outcome and a reason.
 */
#include "tools/query/chart.h"

#include <optional>
#include <tuple>
#include <vector>

#include "core/people.h"
#include "desk/desk.h"
#include "desk/present/headless.h"
#include "desk/raster/png.h"
#include "tools/query/chart_editions.h"

namespace query {

namespace {

// The chart, painted on the UI thread of a headless desk of its own; nothing when that desk
// did not see the painting through.
std::optional<core::ChartPictureOutcome> paint(const ChartRequest& request, const TakePicture& take)
{
    // Written by reference from the UI thread. It is declared before the desk so that it outlives
    // it, and read only once the entry is known to have finished.
    core::ChartPictureOutcome result = core::ChartPictureOutcome::NoWindow;
    desk::present::Headless desk;
    desk.start([&] {
        result = request.edition == Edition::Pm ? paintPmChart(request, take)
                                                : paintWin32Chart(request, take);
        return 0;
    });
    if (!desk.waitIdle() || !desk.finished() || desk.crashed())
        return std::nullopt;
    return result;
}

} // namespace

void takeClient(desk::WindowId window, const TakePicture& take)
{
    const desk::WindowStack& windows = desk::current().windows;
    const desk::Window* top = windows.find(windows.topLevelOf(window));
    if (top == nullptr)
        return;
    // The pixels are in the top-level window's store, so the rectangle starts at the window's
    // offset in that store; the screen rectangle lends only its size.
    const desk::Point at = windows.clientStoreOffset(window);
    const desk::Rect client = windows.clientScreenRect(window);
    take(top->store, desk::Rect::fromSize(at.x, at.y, client.width(), client.height()));
}

core::ChartPicture pictureFor(const ChartRequest& request,
                              std::string (*codePage)(std::string_view),
                              std::pair<int, int> editionSize)
{
    core::ChartPicture picture;
    picture.date = request.date;
    for (const ChartPerson& person : request.people)
        picture.people.push_back({codePage(person.name), person.birth});
    picture.grid = request.grid;
    // A size in the request wins over the edition's own.
    std::tie(picture.width, picture.height) = request.size.value_or(editionSize);
    return picture;
}

ChartOutcome writeChart(const ChartRequest& request, const std::string& path, std::ostream& out,
                        std::string& why)
{
    // The picture is encoded, or written, while its window still shows it: nothing is copied.
    std::vector<unsigned char> file;
    bool written = false;
    std::string reason;
    // The callback fills file, or written and reason, during this call, so they are read only
    // after it.
    const std::optional<core::ChartPictureOutcome> outcome =
        paint(request, [&](const desk::Bitmap& store, const desk::Rect& client) {
            if (path == "-")
                file = desk::encodeFewColourPng(store, client);
            else
                written = desk::writeFewColourPng(store, client, path, reason);
        });
    if (!outcome) {
        why = "the chart could not be painted";
        return ChartOutcome::NoMemory;
    }
    switch (*outcome) {
    // Painting went well; whether the picture was also encoded or written is checked below.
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
        // No bytes at all means the encoding failed.
        if (file.empty()) {
            why = "the picture could not be made";
            return ChartOutcome::NoMemory;
        }
        // Whether it got there is the standard output's own check, made once at the end.
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return ChartOutcome::Written;
    }
    if (!written) {
        why = "cannot write " + path + ": " + reason;
        return ChartOutcome::Refused;
    }
    return ChartOutcome::Written;
}

} // namespace query
