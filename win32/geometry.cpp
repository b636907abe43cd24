/*
 * Turns the character size, the client width and the positions of the bars into the chart's pixel
 * layout; the overload for a ChartState measures the toolbar and passes the rest on.
 */
#include "win32/geometry.h"

namespace win32 {

ChartGeometry chartGeometry(std::int32_t charWidth, std::int32_t charHeight,
                            std::int32_t clientWidth, std::int32_t statusTop,
                            std::int32_t toolbarHeight)
{
    ChartGeometry g{};
    g.dayWidth = charWidth + 15;
    g.toolbarHeight = toolbarHeight;
    g.calendarTop = statusTop - charHeight - 55;
    g.bandHeight = (g.calendarTop - toolbarHeight) / 3;
    g.leftColumnWidth = std::int32_t(g.dayWidth * 1.5);
    g.legendLeft = clientWidth - 4 * g.dayWidth;
    // With charWidth 8 and clientWidth 800, dayWidth is 23, legendLeft 708 and visibleDays 30, so
    // the last day step stands at x = 690.
    g.visibleDays = g.legendLeft / g.dayWidth;
    g.statusTop = statusTop;
    g.clientWidth = clientWidth;
    return g;
}

ChartGeometry chartGeometry(const ChartState& state)
{
    return chartGeometry(state.charWidth, state.charHeight, state.clientWidth, state.statusTop,
                         windowHeight(state.toolbar));
}

std::int32_t windowHeight(HWND window)
{
    RECT r{};
    if (window == nullptr || !GetWindowRect(window, &r))
        return 0;
    return r.bottom - r.top;
}

} // namespace win32
