#pragma once
// The chart's layout, derived afresh from the window's state on every use. Integer pixels in
// client coordinates; every division truncates toward zero.

#include <cstdint>

#include "win32/chart_state.h"

namespace win32 {

struct ChartGeometry {
    std::int32_t dayWidth;        // horizontal distance between two days
    std::int32_t toolbarHeight;   // the bands begin here
    std::int32_t calendarTop;     // the calendar strip runs from here down to statusTop
    std::int32_t bandHeight;      // height of each of the three bands
    std::int32_t leftColumnWidth; // the amplitude labels' column
    std::int32_t legendLeft;      // the legend column runs from here to the client's right
    std::int32_t visibleDays;     // day steps from x = 0 to the legend
    std::int32_t statusTop;
    std::int32_t clientWidth;

    std::int32_t bandTop(int k) const { return toolbarHeight + k * bandHeight; }
    // How many days the first visible day lies before the current date.
    std::int32_t daysBeforeCurrent() const { return (legendLeft / 2) / dayWidth; }
};

ChartGeometry chartGeometry(std::int32_t charWidth, std::int32_t charHeight,
                            std::int32_t clientWidth, std::int32_t statusTop,
                            std::int32_t toolbarHeight);

// The layout of the window as it stands, the toolbar's height from its window rectangle.
ChartGeometry chartGeometry(const ChartState& state);

// The height of a child window's rectangle, 0 when there is none.
std::int32_t windowHeight(HWND window);

} // namespace win32
