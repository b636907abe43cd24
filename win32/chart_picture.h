#pragma once
// The chart as a picture of its own: the bands, the calendar strip, the left column and the
// legend, painted by the main window's own painting code.

#include <functional>

#include "core/chart_picture.h"
#include "desk/winapi/windows.h"

namespace win32 {

// The chart of the working window: its client is 880 wide, and 552 rows lie between the
// toolbar and the status bar.
inline constexpr int kChartPictureWidth = 880;
inline constexpr int kChartPictureHeight = 552;

// Paints the chart on the calling UI thread of a desk and hands the window to `take` while
// its client shows the picture. A person whose name tidies to nothing is refused (NoName);
// nothing is painted then.
core::ChartPictureOutcome paintChartPicture(const core::ChartPicture& picture,
                                            const std::function<void(HWND)>& take);

} // namespace win32
