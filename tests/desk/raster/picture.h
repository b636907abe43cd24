#pragma once
// Small bitmaps as rows of text, so a test can show the pixels it expects.

#include <string>
#include <vector>

#include "desk/raster/bitmap.h"

namespace desk::test {

constexpr Pixel kInk = 0xFFFFFF;

// '#' where the pixel is not `background`, '.' where it is.
inline std::vector<std::string> picture(const Bitmap& bitmap, Pixel background = 0)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            row += bitmap.at(x, y) == background ? '.' : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace desk::test
