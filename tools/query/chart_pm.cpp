/*
 * Runs the PM edition's chart painter as a PM program and copies the client pixels from inside the
 * painter's callback, where the window's handle is at hand; the answer stays NoWindow unless the
 * painter gives another.
 */
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/program.h"
#include "pm/chart_picture.h"
#include "tools/query/chart_editions.h"

namespace query {

Painted paintPmChart(const ChartRequest& request, desk::Bitmap& pixels)
{
    const auto picture = pictureFor<pm::ChartPicture>(request, desk::pmapi::toPm);
    Painted result = Painted::NoWindow;
    desk::pmapi::runPmMain([&] {
        result = painted(pm::paintChartPicture(picture, [&](HWND client) {
            pixels = desk::current().windows.clientPixels(desk::pmapi::toWindow(client));
        }));
        return 0;
    });
    return result;
}

} // namespace query
