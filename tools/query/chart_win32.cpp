/*
 * Paints the chart with the Win32 edition's code inside a program run; the painting's callback
 * turns the window's handle into a desk window and passes it on.
 */
#include "desk/desk.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/module.h"
#include "tools/query/chart_editions.h"
#include "win32/chart_picture.h"

namespace query {

core::ChartPictureOutcome paintWin32Chart(const ChartRequest& request, const TakePicture& take)
{
    const core::ChartPicture picture = pictureFor(
        request, desk::winapi::toAnsi, {win32::kChartPictureWidth, win32::kChartPictureHeight});
    core::ChartPictureOutcome result = core::ChartPictureOutcome::NoWindow;
    desk::winapi::runProgram([&] {
        result = win32::paintChartPicture(
            picture, [&](HWND window) { takeClient(desk::winapi::toWindow(window), take); });
        // The outcome leaves through result, not through this value.
        return 0;
    });
    return result;
}

} // namespace query
