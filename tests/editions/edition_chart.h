#pragma once
// Either edition's chart program on a headless desk behind one face, free of both platforms'
// names: what the tests of what both editions do alike look at.

#include <memory>
#include <string>

#include "core/calendar.h"
#include "desk/keys.h"

namespace editions {

class EditionChart {
public:
    virtual ~EditionChart() = default;

    // Each gives its input or time, then waits until the program is idle.
    virtual void key(desk::Key key, desk::Modifiers modifiers) = 0;
    virtual void advance(int ms) = 0;

    virtual core::CalendarDate currentDate() = 0;
    virtual int pendingMove() = 0;
    virtual int lastStep() = 0;
    virtual bool animating() = 0;
    // From now on the desk has no timer to give.
    virtual void refuseTimers() = 0;
    virtual std::string dump() = 0;
};

// The chart started on `year`-`month`-`day` (12:00), idle and ready for keys.
std::unique_ptr<EditionChart> openWin32Chart(int year, int month, int day);
std::unique_ptr<EditionChart> openPmChart(int year, int month, int day);

struct Edition {
    const char* name;
    std::unique_ptr<EditionChart> (*open)(int year, int month, int day);
};

inline constexpr Edition kEditions[] = {{"wavelore32", openWin32Chart}, {"wavelore", openPmChart}};

} // namespace editions
