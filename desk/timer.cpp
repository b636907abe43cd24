/*
 * Keeps the running timers in a plain vector and searches it on each call. The caller passes the
 * time in, asks due which timer to deliver and then reports it through fired; without that report
 * the same timer stays due.
 */
#include "desk/timer.h"

#include <algorithm>

namespace desk {

namespace {
// Shorter periods are raised to this, as the platforms do, so a timer of 0 cannot spin.
constexpr Millis kShortestPeriod = 10;
} // namespace

bool TimerTable::set(WindowId window, std::uintptr_t id, Millis period, Millis now)
{
    if (refused_)
        return false;
    period = std::max(period, kShortestPeriod);
    for (Timer& t : timers_) {
        if (t.window == window && t.id == id) {
            t.period = period;
            t.due = now + period;
            return true;
        }
    }
    timers_.push_back({window, id, period, now + period});
    return true;
}

bool TimerTable::kill(WindowId window, std::uintptr_t id)
{
    return std::erase_if(timers_,
                         [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

void TimerTable::killAll(WindowId window)
{
    std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

const Timer* TimerTable::due(Millis now) const
{
    const Timer* first = nullptr;
    // The strict comparison lets the earlier entry win a tie. The pointer returned leads into
    // timers_, so it holds only until the vector changes.
    for (const Timer& t : timers_)
        if (t.due <= now && (first == nullptr || t.due < first->due))
            first = &t;
    return first;
}

void TimerTable::fired(WindowId window, std::uintptr_t id, Millis now)
{
    for (Timer& t : timers_) {
        if (t.window == window && t.id == id) {
            // Ticks missed while the program was busy are dropped, keeping the beat.
            t.due += t.period;
            // With due 100, period 50 and now 230, due becomes 150, then gains 80 / 50 * 50 + 50 =
            // 100 and lands on 250, the first beat after now.
            if (t.due <= now)
                t.due += (now - t.due) / t.period * t.period + t.period;
        }
    }
}

std::optional<Millis> TimerTable::nextDue() const
{
    std::optional<Millis> next;
    for (const Timer& t : timers_)
        if (!next || t.due < *next)
            next = t.due;
    return next;
}

} // namespace desk
