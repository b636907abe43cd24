#pragma once
// The chart as a picture of its own: the bands, the calendar strip, the left column and the
// legend for some people on some date, painted by the main window's own painting code in a
// window of the chart's size, with no toolbar, status bar, movie or pointer.

#include <functional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "desk/winapi/windows.h"

namespace win32 {

// The chart of the working window: its client is 880 wide, and 552 rows lie between the
// toolbar and the status bar.
inline constexpr int kChartPictureWidth = 880;
inline constexpr int kChartPictureHeight = 552;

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

// Paints the chart on the calling UI thread of a desk and hands the window to `take` while
// its client shows the picture. A person whose name tidies to nothing is refused (NoName),
// as the person dialog refuses to add one; nothing is painted then.
ChartPictureOutcome paintChartPicture(const ChartPicture& picture,
                                      const std::function<void(HWND)>& take);

} // namespace win32
