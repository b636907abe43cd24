#pragma once
// Sending, posting and dispatching messages, the quit request, and the message filters: the
// primitives every part of the desk speaks through, below the loop that reads the queue
// (desk/event_loop.h). Messages sent from the UI thread itself are plain calls and never wait.

#include "desk/message_filter.h"
#include "desk/window.h"

namespace desk {

struct Desk;

// The message as the desk makes it: stamped with the clock and the pointer's position.
Message makeMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first,
                    std::intptr_t second);

std::intptr_t sendMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first = 0,
                          std::intptr_t second = 0);
// Window 0 posts a message for the thread, which the loop dispatches to nobody.
bool postMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first = 0,
                 std::intptr_t second = 0);
void postQuit(Desk& desk, int exitCode);

std::intptr_t dispatchMessage(Desk& desk, const Message& message);

// The call point of the message filters, for every modal loop: true when a filter took it.
bool filterMessage(Desk& desk, const Message& message, FilterContext context);

} // namespace desk
