#pragma once
// The one place where the core learns the local date. The host's clock is the default; the
// windowing runtime puts its own clock here (real time on a screen, virtual time when a test
// drives a program), and core tests put a fixed date.

#include <functional>

namespace core {

// The local date as a clock tells it. The weekday is the clock's own number: 0 = Sunday,
// 1 = Monday ... 6 = Saturday.
struct ClockReading {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
};

using ClockSource = std::function<ClockReading()>;

// The host's local date (the default source).
ClockReading hostClock();

// Makes `source` the clock of `today` and `todayText`; an empty source puts the host's clock
// back. Safe to call from any thread; the source itself is called on the reader's thread.
void setClock(ClockSource source);
void resetClock();

// What the current source says.
ClockReading readClock();

} // namespace core
