#pragma once
// The compositor alone decides what reaches the screen: the desktop, then every shown
// top-level window's pixels from the bottom up, only where the screen was marked dirty.

#include "desk/window.h"

namespace desk {

struct Desk;

void markScreenDirty(Desk& desk, const Rect& screenRect);
// Marks the screen pixels of a top-level window's store pixels (store coordinates).
void markStoreDirty(Desk& desk, WindowId topLevel, const Region& storeRegion);
// Brings the screen up to date; what changed is added to `presentDirty`.
void compose(Desk& desk);

} // namespace desk
