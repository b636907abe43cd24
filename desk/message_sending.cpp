/*
 * Sending calls the window's procedure at once and returns its result; posting queues the message
 * for a later dispatchMessage. Both stamp it through makeMessage, so a posted message keeps the
 * time and pointer position of its posting.
 */
#include "desk/message_sending.h"

#include "desk/desk.h"

namespace desk {

Message makeMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first,
                    std::intptr_t second)
{
    return {window, id, first, second, std::uint32_t(desk.clock.now()), desk.input.pointer.at};
}

std::intptr_t sendMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first,
                          std::intptr_t second)
{
    Window* w = desk.windows.find(window);
    if (w == nullptr || !w->procedure)
        return 0;
    // A copy, so that a procedure that destroys its own window finishes safely.
    Procedure procedure = w->procedure;
    return procedure(window, makeMessage(desk, window, id, first, second));
}

bool postMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first,
                 std::intptr_t second)
{
    // Window 0 passes the check, as a thread message has no window to look up.
    if (window != 0 && !desk.windows.exists(window))
        return false;
    desk.queue.posted.push_back(makeMessage(desk, window, id, first, second));
    return true;
}

void postQuit(Desk& desk, int exitCode)
{
    // Quit is a flag, not a queued message, so a second call just replaces the code.
    desk.queue.quitPosted = true;
    desk.queue.quitCode = exitCode;
}

std::intptr_t dispatchMessage(Desk& desk, const Message& m)
{
    // The window may have gone since the message was posted; the result is then 0.
    Window* w = desk.windows.find(m.window);
    if (w == nullptr || !w->procedure)
        return 0;
    Procedure procedure = w->procedure;
    return procedure(m.window, m);
}

bool filterMessage(Desk& desk, const Message& m, FilterContext context)
{
    // The newest filter is asked first; each may leave it to the next.
    auto filters = desk.messageFilters;
    // This walks a copy of the list, so a hook may add or remove filters without upsetting the
    // loop.
    for (auto it = filters.rbegin(); it != filters.rend(); ++it)
        if (it->hook(m, context))
            return true;
    return false;
}

} // namespace desk
