#pragma once
// The desk's own pointer shapes, drawn by us: the arrow and the frame's sizing arrows.

#include "desk/raster/pixel_art.h"

namespace desk {

const PixelArt& arrowPointerArt();
const PixelArt& sizeWestEastArt();
const PixelArt& sizeNorthSouthArt();
const PixelArt& sizeNorthWestSouthEastArt();
const PixelArt& sizeNorthEastSouthWestArt();

} // namespace desk
