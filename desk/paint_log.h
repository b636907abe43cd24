#pragma once
// Every paint a window began, with the region it was given: how tests see what was redrawn.
// The desk keeps it only when whoever drives the run asks (Desk::keepPaintLog): a program left
// running for a day paints a movie frame fifteen times a second, and would keep them all.

#include <vector>

#include "desk/message.h"
#include "desk/raster/region.h"

namespace desk {

struct PaintRecord {
    WindowId window = 0;
    Region region; // client coordinates
    bool erase = false;
};

using PaintLog = std::vector<PaintRecord>;

} // namespace desk
