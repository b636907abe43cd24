#pragma once
// The chart's paint: the update rectangle in black, then the curves, the calendar strip, the
// margin, the bands with their lines and labels, and the legend. PM clips it all to the update
// region, so a paint after a scroll draws only the uncovered columns.

#include "pm/chart_state.h"

namespace pm {

MRESULT onPaint(HWND window);

} // namespace pm
