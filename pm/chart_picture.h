#pragma once
// The chart as a picture of its own: the bands, the calendar strip, the margin and the legend,
// painted by the client window's own painting code.

#include <functional>

#include "core/chart_picture.h"
#include "desk/pmapi/os2.h"

namespace pm {

// The client of the main window as it opens.
inline constexpr int kChartPictureWidth = 760;
inline constexpr int kChartPictureHeight = 528;

// Paints the chart in a PM session on the calling UI thread of a desk and hands the client
// window to `take` while it shows the picture. A person whose name tidies to nothing is
// refused (NoName); nothing is painted then.
core::ChartPictureOutcome paintChartPicture(const core::ChartPicture& picture,
                                            const std::function<void(HWND client)>& take);

} // namespace pm
