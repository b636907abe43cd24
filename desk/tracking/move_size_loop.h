#pragma once
// The modal loops of a window's frame: moving and sizing it, and a box of its title bar held
// down. Like the menu loop, each reads the thread's messages itself until the button comes up
// (or, from the keyboard, until Enter or Escape), dispatching what is not its own.

#include <optional>

#include "desk/window.h"

namespace desk {

struct Desk;

// Moves (grip Caption) or sizes the window by `grip` while the button is held, from the
// pointer's `start`, the window following at once, so every size change is told with Size as
// it happens. By keys, the arrow keys move it (or its grip) by 8 pixels, Enter keeps the
// result and Escape puts it back.
void trackFrame(Desk& desk, WindowId id, HitCode grip, Point start, bool byKeys);

// A box goes down under the pointer and gives its command when the button comes up over it.
void trackBox(Desk& desk, WindowId id, HitCode box);

// The system command a box of the title bar gives, as the window stands.
std::optional<SysCommandKind> boxCommand(const Window& window, HitCode box);

} // namespace desk
