#pragma once
// The screen of a run: the picture the compositor makes of the windows, and what changed in it.
// Its size is the run's, given when the desk is made (desk/desk.h): the presenter's choice,
// 1024 x 768 where it has none of its own. Programs place their windows from its top left.

#include "desk/raster/bitmap.h"
#include "desk/raster/region.h"

namespace desk {

constexpr Size kDefaultScreenSize{1024, 768};
constexpr Pixel kDesktopColour = rgb(0, 128, 128);

struct Screen {
    explicit Screen(Size size);

    Bitmap pixels;
    Region dirty;        // to be composed
    Region presentDirty; // composed, not yet shown
};

} // namespace desk
