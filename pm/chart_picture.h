#pragma once
// The chart as a picture of its own: the bands, the calendar strip, the margin and the legend
// for some people on some date, painted by the client window's own painting code in a window
// of the client's size, with no frame, menu or pointer.

#include <functional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "desk/pmapi/os2.h"

namespace pm {

// The client of the main window as it opens.
inline constexpr int kChartPictureWidth = 760;
inline constexpr int kChartPictureHeight = 530;

struct ChartPicturePerson {
    std::string name; // as typed into the person dialog, in the program's code page
    core::CalendarDate birth;
};

struct ChartPicture {
    core::CalendarDate date;                // the current date
    std::vector<ChartPicturePerson> people; // in the order they are added
    bool grid = true;
    int width = kChartPictureWidth;
    int height = kChartPictureHeight;
};

enum class ChartPictureOutcome { Painted, NoName, NoMemory, NoWindow };

// Paints the chart in a PM session on the calling UI thread of a desk and hands the client
// window to `take` while it shows the picture. A person whose name tidies to nothing is
// refused (NoName); nothing is painted then.
ChartPictureOutcome paintChartPicture(const ChartPicture& picture,
                                      const std::function<void(HWND client)>& take);

} // namespace pm
