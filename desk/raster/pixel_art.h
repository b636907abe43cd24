#pragma once
// Images written as text in the source: one string a row, one character a pixel, each
// character looked up in the art's palette. '.' is always transparent.

#include <span>

#include "desk/raster/bitmap.h"

namespace desk {

struct PaletteEntry {
    char key = 0;
    Pixel colour = 0;
};

struct PixelArt {
    std::span<const char* const> rows; // equal lengths
    std::span<const PaletteEntry> palette;
    Point hotSpot; // for pointers
};

Image imageFromArt(const PixelArt& art);

} // namespace desk
