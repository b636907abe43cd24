#include "desk/event_loop.h"

#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/input_router.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk {

namespace {

bool takePosted(Desk& desk, Message& out, const MessageFilter& filter, bool remove)
{
    for (auto it = desk.queue.posted.begin(); it != desk.queue.posted.end(); ++it) {
        if (filter.accepts(*it)) {
            out = *it;
            if (remove)
                desk.queue.posted.erase(it);
            return true;
        }
    }
    return false;
}

bool takeTimer(Desk& desk, Message& out, const MessageFilter& filter, bool remove)
{
    const Timer* t = desk.timers.due(desk.clock.now());
    if (t == nullptr)
        return false;
    Message m = makeMessage(desk, t->window, MessageId::Timer, t->id, 0);
    if (!filter.accepts(m))
        return false;
    out = m;
    if (remove)
        desk.timers.fired(t->window, t->id, desk.clock.now());
    return true;
}

// Takes what the host delivered: input into the queue, time, close requests, tasks.
void collectInbox(Desk& desk)
{
    Delivery d = desk.inbox.collect();
    if (d.time)
        desk.clock.advanceTo(*d.time);
    for (InputEvent& e : d.input) {
        // A host on real time stamps what it saw, so that a busy program still tells a double
        // click by the time between the presses rather than by when it got to them.
        if (e.time == 0)
            e.time = desk.clock.now();
        desk.queue.input.push_back(e);
    }
    if (d.close)
        requestClose(desk);
    if (d.quit)
        postQuit(desk, 0);
    for (auto& task : d.tasks)
        task();
}

} // namespace

bool peekMessage(Desk& desk, Message& out, const MessageFilter& filter, bool remove)
{
    collectInbox(desk);
    if (takePosted(desk, out, filter, remove))
        return true;
    if (takeInput(desk, out, filter, remove))
        return true;
    if (desk.queue.quitPosted) {
        Message quit =
            makeMessage(desk, 0, MessageId::Quit, std::uintptr_t(desk.queue.quitCode), 0);
        // Whatever the filter, as on the platforms: a loop waiting for one window still ends.
        out = quit;
        if (remove)
            desk.queue.quitPosted = false;
        return true;
    }
    if (WindowId w = windowNeedingPaint(desk); w != 0) {
        Message paint = makeMessage(desk, w, MessageId::Paint, 0, 0);
        if (filter.accepts(paint)) {
            out = paint; // a paint stays until the window validates its update region
            return true;
        }
    }
    if (takeTimer(desk, out, filter, remove))
        return true;
    // A loop that only peeks (a search pumping while it works) still shows its progress on a
    // real screen.
    if (!desk.clock.isVirtual())
        desk.inbox.withLock([&] { compose(desk); });
    return false;
}

bool getMessage(Desk& desk, Message& out, const MessageFilter& filter)
{
    while (!peekMessage(desk, out, filter, true))
        waitForMessage(desk);
    return out.id != MessageId::Quit;
}

void waitForMessage(Desk& desk)
{
    std::optional<Inbox::TimePoint> until;
    if (!desk.clock.isVirtual()) {
        if (auto due = desk.timers.nextDue())
            until = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(std::max<Millis>(0, *due - desk.clock.now()));
    }
    desk.inbox.block(until, [&] { compose(desk); });
}

bool translateMessage(Desk& desk, const Message& m)
{
    if (m.id != MessageId::KeyDown && m.id != MessageId::SysKeyDown)
        return false;
    char32_t c = characterOf(Key(m.first), Modifiers(m.second));
    if (c == 0)
        return false;
    MessageId id = m.id == MessageId::SysKeyDown ? MessageId::SysChar : MessageId::Char;
    desk.queue.posted.push_back(makeMessage(desk, m.window, id, c, std::intptr_t(m.second)));
    return true;
}

} // namespace desk
