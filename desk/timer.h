#pragma once
// Window timers: each (window, id) pair fires every period as a Timer message, produced only
// when nothing else waits. A timer that came due several times while the program was busy
// fires once, as on both platforms.

#include <cstdint>
#include <optional>
#include <vector>

#include "desk/clock.h"
#include "desk/message.h"

namespace desk {

struct Timer {
    WindowId window = 0;
    std::uintptr_t id = 0;
    Millis period = 0;
    Millis due = 0;
};

class TimerTable {
public:
    // Starts or restarts a timer; false when timers are refused (the test switch).
    bool set(WindowId window, std::uintptr_t id, Millis period, Millis now);
    bool kill(WindowId window, std::uintptr_t id);
    void killAll(WindowId window);

    // The earliest timer due at `now`, if any.
    const Timer* due(Millis now) const;
    // Marks a timer fired: its next tick is one period from now.
    void fired(WindowId window, std::uintptr_t id, Millis now);
    std::optional<Millis> nextDue() const;

    // While set, every SetTimer fails, as when the system has no timers left.
    void refuse(bool on) { refused_ = on; }
    std::size_t size() const { return timers_.size(); }

private:
    std::vector<Timer> timers_; // in the order they were set
    bool refused_ = false;
};

} // namespace desk
