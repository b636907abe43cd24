#pragma once
// Everything the main window of the Windows programs keeps, in one record that lives for the
// whole run. Nothing in it is saved between runs.

#include <cstdint>

#include "core/band_samples.h"
#include "core/calendar.h"
#include "core/people.h"
#include "desk/winapi/windows.h"
#include "win32/resource_ids.h"

namespace win32 {

struct ChartState {
    HINSTANCE instance = nullptr;
    HWND mainWindow = nullptr;
    HWND toolbar = nullptr;
    HWND statusBar = nullptr;
    HWND movieWindow = nullptr;  // none when the movie cannot play
    HWND searchDialog = nullptr; // the modeless search dialog while it is open
    HACCEL accelerators = nullptr;
    HHOOK filterHook = nullptr;
    // wavelore32 only; the plain edition keeps the system arrow.
    HCURSOR peoplePointer = nullptr;
    HCURSOR calendarPointer = nullptr;
    HCURSOR searchPointer = nullptr;
    std::int32_t charWidth = 0;
    std::int32_t charHeight = 0;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t statusTop = 0;
    core::CalendarDate currentDate{};
    std::int16_t pendingMove = 0; // days added to currentDate by the next paint
    std::int16_t lastStep = 1;    // the animation repeats it
    std::int32_t animating = 0;
    std::int32_t gridOn = 1;
    std::int32_t introPlaying = 1;
    std::int32_t helpContext = kNoHelpContext;
    std::int32_t curveSize = 2;
    core::PersonList people;
    // The slot counts of `people`, kept beside the list they count.
    core::SlotUsage slotUsage;
    // Which program this is: wavelore32 sets its own pointer shapes, wavelore32-plain does not.
    bool ownPointers = true;
    // The points of each band's curves, kept from paint to paint: a point depends only on the
    // band's period and place and on how far into the cycle its column lies, so all the dates
    // and people of a run come to a few thousand of them.
    core::BandSamples curveSamples[3];
    // The pens of the people's curves and legend lines, one for each pair of style and colour
    // slots that someone wears, made by the first paint that needs it at the curve size of
    // curvePenSize and kept until nobody wears it (paint.h).
    HPEN curvePens[core::kCurveStyles.size()][core::kCurveColours.size()] = {};
    std::int32_t curvePenSize = 0;
    // The pens of the chart's own lines, made by the first paint and kept until the chart goes.
    struct LinePens {
        HPEN tickRed = nullptr;
        HPEN tickGreen = nullptr;
        HPEN tickYellow = nullptr;
        HPEN gridRed = nullptr;
        HPEN gridGrey = nullptr;
        HPEN gridYellow = nullptr;
        HPEN frame = nullptr;
        HPEN bandEdge = nullptr;
        HPEN zeroLine = nullptr;
    } linePens;
};

// The record of the chart on this thread: the program's while its entry point runs, or a chart
// picture's while it is painted (chart_picture.h).
ChartState& chart();

// The record lives in the frame of whoever runs the chart; the thread reaches it while that
// runs.
struct ChartScope {
    explicit ChartScope(ChartState& state);
    ~ChartScope();
    ChartScope(const ChartScope&) = delete;
    ChartScope& operator=(const ChartScope&) = delete;
};

} // namespace win32
