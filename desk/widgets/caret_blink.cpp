/*
 * One flag tells whether the timer runs, the other flips on each tick and is set back by every
 * restart.
 */
#include "desk/widgets/caret_blink.h"

#include "desk/desk.h"

namespace desk::widgets {

void CaretBlink::start(Desk& desk, WindowId id)
{
    running_ = true;
    restart(desk, id);
}

void CaretBlink::stop(Desk& desk, WindowId id)
{
    if (running_)
        desk.timers.kill(id, kTimer);
    running_ = false;
    shown_ = true;
}

void CaretBlink::restart(Desk& desk, WindowId id)
{
    if (!running_)
        return;
    shown_ = true;
    // Without a timer to be had the caret simply stays.
    desk.timers.set(id, kTimer, kBlink, desk.clock.now());
}

bool CaretBlink::tick(Desk& desk, WindowId id, const Message& m)
{
    if (m.id != MessageId::Timer || m.first != kTimer)
        return false;
    // A tick that arrives while stopped kills the timer again and reports no change, so nothing is
    // repainted.
    if (!running_) {
        desk.timers.kill(id, kTimer);
        return false;
    }
    shown_ = !shown_;
    return true;
}

} // namespace desk::widgets
