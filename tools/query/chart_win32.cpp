/*
 * Runs the Win32 edition's chart painter as a Windows program and copies the client pixels from
 * inside the painter's callback, where the window's handle is at hand; the answer stays NoWindow
 * unless the painter gives another.
 */
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/module.h"
#include "tools/query/chart_editions.h"
#include "win32/chart_picture.h"

namespace query {

Painted paintWin32Chart(const ChartRequest& request, desk::Bitmap& pixels)
{
    const auto picture = pictureFor<win32::ChartPicture>(request, desk::winapi::toAnsi);
    Painted result = Painted::NoWindow;
    desk::winapi::runProgram([&] {
        result = painted(win32::paintChartPicture(picture, [&](HWND window) {
            pixels = desk::current().windows.clientPixels(desk::winapi::toWindow(window));
        }));
        return 0;
    });
    return result;
}

} // namespace query
