#include "desk/widgets/auto_repeat.h"

namespace desk::widgets {

void AutoRepeat::start(Desk& desk, WindowId id)
{
    // With no timer to be had the press still makes its one step.
    held_ = desk.timers.set(id, timer_, kDelay, desk.clock.now());
}

void AutoRepeat::stop(Desk& desk, WindowId id)
{
    if (held_)
        desk.timers.kill(id, timer_);
    held_ = false;
}

bool AutoRepeat::tick(Desk& desk, WindowId id, const Message& m)
{
    if (m.id != MessageId::Timer || m.first != timer_)
        return false;
    if (!held_) {
        desk.timers.kill(id, timer_);
        return false;
    }
    desk.timers.set(id, timer_, kRate, desk.clock.now());
    return true;
}

} // namespace desk::widgets
