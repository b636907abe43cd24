#pragma once
// Every paint a window began, with the region it was given: how tests see what was redrawn.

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
