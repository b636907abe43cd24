#pragma once
// Turns the next raw input event into a message for its window at the moment the program
// takes it: keys go to the focus (or the active window), the mouse to the capture or to the
// window under the pointer, after asking it where the point lies and which pointer it wants.

#include "desk/clock.h"
#include "desk/message_queue.h"
#include "desk/window.h"

namespace desk {

struct Desk;

// False when no input waits that the filter accepts. Events that reach no window are dropped.
bool takeInput(Desk& desk, Message& out, const MessageFilter& filter, bool remove);

// How close in time and place two presses must be to make a double click.
constexpr Millis kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 2;

} // namespace desk
