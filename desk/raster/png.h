#pragma once
// Screenshots: a bitmap written as an 8-bit RGB PNG file; icons: an image with its
// transparency, as 8-bit RGBA.

#include <string>

#include "desk/raster/bitmap.h"

namespace desk {

// False when the file cannot be written; nothing is left half-written under `path` then, and
// what stood there is still there. Only a regular file is replaced (through a link to one, the
// file it points to): a folder, a device or a pipe at `path` is refused.
bool writePng(const Bitmap& bitmap, const std::string& path);
bool writePng(const Image& image, const std::string& path);
// The `area` of a picture of few colours, such as a chart: with a palette of as few bits a
// pixel as its colours need when it has at most 256 of them, else as writePng writes it.
bool writeFewColourPng(const Bitmap& bitmap, const Rect& area, const std::string& path);

} // namespace desk
