#pragma once
// Draws the non-client part of a window: the edges, the title bar with its icon and boxes,
// the menu bar, and a minimised window's small title bar.

#include "desk/desk.h"

namespace desk {

// Draws the frame into `store`, the window's own (0, 0) at `origin`, changing only `clip`.
// `pressed` is a box the user holds down, drawn pushed in.
void paintFrame(Desk& desk, const Window& window, Bitmap& store, Point origin, const Region& clip,
                bool active, HitCode pressed = HitCode::Nowhere);

} // namespace desk
