/*
 * Moves and clicks the pointer over the chart window and reads back its status bar, pointer,
 * tooltip, toolbar and help viewer. Window calls run through chart.ui(), while the desk's own
 * state is read directly from the driver. Pointer actions and closing the viewer wait for idle, so
 * a test can read the result at once.
 */
#include "tests/win32/regions/regions_driver.h"

#include "desk/desk.h"
#include "desk/widgets/tooltip.h"
#include "desk/winapi/commctrl.h"
#include "desk/winapi/handles.h"
#include "desk/window_manager.h"

namespace regionstest {

namespace {

// The driver's pointer works in screen coordinates, while tests give points of the client area.
desk::Point onScreen(charttest::Chart& chart, int x, int y)
{
    POINT p{x, y};
    chart.ui([&] { ClientToScreen(win32::chart().mainWindow, &p); });
    return {p.x, p.y};
}

} // namespace

void moveTo(charttest::Chart& chart, int x, int y)
{
    chart.driver.move(onScreen(chart, x, y));
    chart.driver.waitIdle();
}

void clickAt(charttest::Chart& chart, int x, int y)
{
    chart.driver.click(onScreen(chart, x, y));
    chart.driver.waitIdle();
}

std::string statusText(charttest::Chart& chart, int part)
{
    // SB_GETTEXT is given no buffer size, so the text of a part must fit in 512 bytes with its
    // terminator.
    char text[512] = "";
    chart.ui([&] {
        SendMessage(win32::chart().statusBar, SB_GETTEXT, WPARAM(part),
                    reinterpret_cast<LPARAM>(text));
    });
    return text;
}

bool statusIsSimple(charttest::Chart& chart)
{
    bool simple = false;
    chart.ui([&] { simple = SendMessage(win32::chart().statusBar, SB_ISSIMPLE, 0, 0) != 0; });
    return simple;
}

int pointerShape(charttest::Chart& chart)
{
    return chart.driver.desk().input.pointer.shape;
}

// Gives a cursor handle as the same kind of number pointerShape() returns, so the two can be
// compared.
int shapeOf(HCURSOR pointer)
{
    return desk::winapi::toShape(pointer);
}

std::string tooltip(charttest::Chart& chart)
{
    desk::Desk& desk = chart.driver.desk();
    for (desk::WindowId id : desk.windows.topLevels()) {
        const desk::Window* w = desk.windows.find(id);
        // A tooltip window can exist while hidden, so its class alone is not enough.
        if (w->windowClass->name == desk::widgets::kTooltipClass && desk.windows.isShown(id))
            return w->text;
    }
    return {};
}

desk::Point buttonCentre(charttest::Chart& chart, int index)
{
    RECT r{};
    POINT centre{};
    chart.ui([&] {
        HWND toolbar = win32::chart().toolbar;
        SendMessage(toolbar, TB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
        // TB_GETITEMRECT answers in the toolbar's client coordinates: a button at (30, 4)-(54, 26)
        // has its middle at (42, 15), which is then moved to the screen.
        centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(toolbar, &centre);
    });
    return {centre.x, centre.y};
}

std::optional<desk::help::ViewerView> viewer(charttest::Chart& chart)
{
    return desk::help::viewerView(chart.driver.desk());
}

void closeViewer(charttest::Chart& chart)
{
    // HELP_QUIT asks the help viewer to close, whatever page it shows.
    chart.ui([] { WinHelp(win32::chart().mainWindow, "wavelore.hlp", HELP_QUIT, 0); });
    chart.driver.waitIdle();
}

} // namespace regionstest
