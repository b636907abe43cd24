#pragma once
// The one place where the core learns the local date. The host's clock is the default; a
// program puts the date its system tells it here while it runs (on the desk: real time on a
// screen, virtual time when a test drives the program), and core tests put a fixed date.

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

// Makes `source` the clock while it lives, as a program does for as long as it runs.
class ClockScope {
public:
    explicit ClockScope(ClockSource source) { setClock(std::move(source)); }
    ~ClockScope() { resetClock(); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;
};

} // namespace core
