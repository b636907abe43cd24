/*
 * Turns the character size and the client size into the chart's pixel layout, keeping nothing
 * between calls.
 */
#include "pm/geometry.h"

namespace pm {

ChartGeometry chartGeometry(std::int32_t charWidth, std::int32_t charHeight,
                            std::int32_t clientWidth, std::int32_t clientHeight)
{
    ChartGeometry g{};
    g.dayWidth = charWidth + 15;
    g.stripHeight = charHeight + 70;
    g.bandHeight = (clientHeight - g.stripHeight) / 3;
    // With charWidth 8 a day is 23 pixels wide and the margin 34, cut from 34.5.
    g.margin = std::int32_t(1.5 * g.dayWidth);
    g.legendLeft = clientWidth - 4 * g.dayWidth;
    g.clientWidth = clientWidth;
    g.clientHeight = clientHeight;
    return g;
}

ChartGeometry chartGeometry(const ChartState& s)
{
    return chartGeometry(s.charWidth, s.charHeight, s.clientWidth, s.clientHeight);
}

} // namespace pm
