/*
 * Paints the chart with the PM edition's code inside a PM main run; the painting's callback turns
 * the client's handle into a desk window and passes it on.
 */
#include "desk/desk.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/program.h"
#include "pm/chart_picture.h"
#include "tools/query/chart_editions.h"

namespace query {

core::ChartPictureOutcome paintPmChart(const ChartRequest& request, const TakePicture& take)
{
    const core::ChartPicture picture =
        pictureFor(request, desk::pmapi::toPm, {pm::kChartPictureWidth, pm::kChartPictureHeight});
    // Stays the answer if the painting below is never reached.
    core::ChartPictureOutcome result = core::ChartPictureOutcome::NoWindow;
    desk::pmapi::runPmMain([&] {
        result = pm::paintChartPicture(
            picture, [&](HWND client) { takeClient(desk::pmapi::toWindow(client), take); });
        return 0;
    });
    return result;
}

} // namespace query
