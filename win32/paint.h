#pragma once
// The chart's picture: bands, calendar strip, left column, legend and every person's curves.

#include "desk/winapi/windows.h"
#include "win32/chart_state.h"

namespace win32 {

// WM_PAINT of the main window. Applies the pending move to the current date on every paint.
LRESULT onPaint(HWND window);

// Deletes the pens the paints have kept, when the chart goes.
void releasePens(ChartState& state);

} // namespace win32
