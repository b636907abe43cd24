#pragma once
// The chart's layout, derived afresh from the character size and the client size wherever it
// is needed. PM pixels, y upwards from the client's lower left corner; every division
// truncates toward zero.

#include <cstdint>

#include "pm/chart_state.h"

namespace pm {

struct ChartGeometry {
    std::int32_t dayWidth;    // u: pixels per day
    std::int32_t stripHeight; // s: the calendar strip lies below it
    std::int32_t bandHeight;  // f: three bands stacked above the strip
    std::int32_t margin;      // m: the value labels lie left of it
    std::int32_t legendLeft;  // R: the legend lies from here to the right
    std::int32_t clientWidth;
    std::int32_t clientHeight;

    // Band 0 (Physical) at the top, band 2 (Intellectual) just above the strip.
    std::int32_t bandTop(int band) const { return (3 - band) * bandHeight + stripHeight; }
    std::int32_t bandBottom(int band) const { return bandTop(band) - bandHeight; }
    // The days from the current date back to the first column (column 0).
    std::int32_t firstDayOffset() const { return (-legendLeft / 2) / dayWidth; }
    // Where the current date's column stands.
    std::int32_t currentDayX() const { return dayWidth * ((legendLeft / 2) / dayWidth); }
};

ChartGeometry chartGeometry(std::int32_t charWidth, std::int32_t charHeight,
                            std::int32_t clientWidth, std::int32_t clientHeight);
ChartGeometry chartGeometry(const ChartState& state);

} // namespace pm
