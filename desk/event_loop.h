#pragma once
// Sending, posting and reading messages on the UI thread, and the one wait every loop uses:
// the program's main loop, and every modal loop (menus, dialogs, message boxes, a search
// that pumps while it works). A reader takes, in this order: posted messages, input, the
// quit request, then a paint, then a due timer, the last two only when nothing else waits.
// Messages sent from the UI thread itself are plain calls and never wait.

#include "desk/desk.h"

namespace desk {

std::intptr_t sendMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first = 0,
                          std::intptr_t second = 0);
// Window 0 posts a message for the thread, which the loop dispatches to nobody.
bool postMessage(Desk& desk, WindowId window, MessageId id, std::uintptr_t first = 0,
                 std::intptr_t second = 0);
void postQuit(Desk& desk, int exitCode);

// Takes (remove) or looks at the next message the filter accepts; false when none waits.
bool peekMessage(Desk& desk, Message& out, const MessageFilter& filter = {}, bool remove = true);
// Waits for the next message; false when it is the quit message.
bool getMessage(Desk& desk, Message& out, const MessageFilter& filter = {});
// Blocks until the host delivers something or a timer comes due. The UI thread is idle
// while it waits here with nothing to take.
void waitForMessage(Desk& desk);

// Posts the character message a key press types.
bool translateMessage(Desk& desk, const Message& message);
std::intptr_t dispatchMessage(Desk& desk, const Message& message);

// The call point of the message filters, for every modal loop: true when a filter took it.
bool filterMessage(Desk& desk, const Message& message, FilterContext context);

// Takes what the host delivered: input into the queue, time, close requests, tasks.
void collectInbox(Desk& desk);

} // namespace desk
