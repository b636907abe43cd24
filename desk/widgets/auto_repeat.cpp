/*
 * Repeats a held arrow with a single timer: start() sets it to the pause, and each tick accepted
 * while held sets it again at the rate.
 */
#include "desk/widgets/auto_repeat.h"

#include "desk/desk.h"

namespace desk::widgets {

void AutoRepeat::start(Desk& desk, WindowId id)
{
    held_ = true;
    desk.timers.set(id, kTimer, kPause, desk.clock.now());
}

void AutoRepeat::stop(Desk& desk, WindowId id)
{
    if (!held_)
        return;
    held_ = false;
    desk.timers.kill(id, kTimer);
}

bool AutoRepeat::tick(Desk& desk, WindowId id, const Message& m)
{
    if (m.id != MessageId::Timer || m.first != kTimer)
        return false;
    // A tick that comes after the release must not cause another step.
    if (!held_) {
        desk.timers.kill(id, kTimer);
        return false;
    }
    // After the pause the steps come at the rate.
    desk.timers.set(id, kTimer, kRate, desk.clock.now());
    return true;
}

} // namespace desk::widgets
