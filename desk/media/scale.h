#pragma once
// A picture scaled to any size, each pixel of the result weighed from the source pixels around
// the point it stands for (two a side when enlarging, more when shrinking, so that thin lines
// stay seen). Only a part of the result is made, and it is exactly that part of the whole:
// what a window shows of a picture much larger than itself costs what it shows.

#include "desk/raster/bitmap.h"

namespace desk::media {

// The part `part` (inside {0, 0, size}) of `source` scaled to `size`, into `into`, which takes
// the part's size.
void scalePart(const Bitmap& source, Size size, Rect part, Bitmap& into);

} // namespace desk::media
