#pragma once
// Reading messages on the UI thread, and the one wait every loop uses: the program's main
// loop, and every modal loop (menus, dialogs, message boxes, a search that pumps while it
// works). A reader takes, in this order: posted messages, input, the quit request, then a
// paint, then a due timer, the last two only when nothing else waits. Sending and posting are
// desk/message_sending.h, below the loop.

#include "desk/message_queue.h"
#include "desk/message_sending.h"

namespace desk {

// Takes (remove) or looks at the next message the filter accepts; false when none waits.
bool peekMessage(Desk& desk, Message& out, const MessageFilter& filter = {}, bool remove = true);
// Waits for the next message; false when it is the quit message.
bool getMessage(Desk& desk, Message& out, const MessageFilter& filter = {});
// Blocks until the host delivers something or a timer comes due. The UI thread is idle
// while it waits here with nothing to take.
void waitForMessage(Desk& desk);

// Posts the character message a key press types.
bool translateMessage(Desk& desk, const Message& message);

} // namespace desk
