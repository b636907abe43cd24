#pragma once
// The main window of the PM program: its one record, which lives for the whole run. Nothing in
// it is saved between runs.

#include <cstdint>

#include "core/band_samples.h"
#include "core/calendar.h"
#include "core/people.h"
#include "desk/pmapi/os2.h"

namespace pm {

struct ChartState {
    HAB anchorBlock = NULLHANDLE;
    std::int32_t charWidth = 0;
    std::int32_t charHeight = 0;
    HPOINTER peoplePointer = NULLHANDLE;
    HPOINTER calendarPointer = NULLHANDLE;
    HPOINTER searchPointer = NULLHANDLE;
    core::CalendarDate currentDate{};
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    core::PersonList people;
    // The slot counts of `people`, kept beside the list they count.
    core::SlotUsage slotUsage;
    std::int16_t pendingMove = 0; // days added to currentDate by the next paint
    std::int16_t lastStep = 1;    // the animation repeats it
    std::int32_t gridOn = 1;
    std::int32_t animating = 0;
    std::int32_t searchOpen = 0;    // the search dialog exists
    HWND searchDialog = NULLHANDLE; // while searchOpen is set, the dialog command 13 focuses
    // The points of each band's curves, kept from paint to paint: a point depends only on the
    // band's period and place and on how far into the cycle its column lies.
    core::BandSamples curveSamples[3];
};

// The record of the program running on this thread; it exists while the entry point runs.
ChartState& chart();

// The record lives in the entry point's frame; the thread reaches it while that runs.
struct ChartScope {
    explicit ChartScope(ChartState& state);
    ~ChartScope();
    ChartScope(const ChartScope&) = delete;
    ChartScope& operator=(const ChartScope&) = delete;
};

} // namespace pm
