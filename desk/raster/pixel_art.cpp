#include "desk/raster/pixel_art.h"

#include <cstring>

namespace desk {

// A key missing from the palette is drawn transparent, like '.', rather than in some colour
// nobody chose.
Image imageFromArt(const PixelArt& art)
{
    const int height = int(art.rows.size());
    const int width = height ? int(std::strlen(art.rows[0])) : 0;
    Image image{Bitmap(width, height), std::vector<bool>(std::size_t(width) * std::size_t(height)),
                art.hotSpot};
    for (int y = 0; y < height; ++y) {
        const char* row = art.rows[std::size_t(y)];
        for (int x = 0; x < width && row[x]; ++x) {
            if (row[x] == '.') {
                continue;
            }
            for (const PaletteEntry& entry : art.palette) {
                if (entry.key == row[x]) {
                    image.pixels.set(x, y, entry.colour);
                    image.opaque[std::size_t(y) * std::size_t(width) + std::size_t(x)] = true;
                    break;
                }
            }
        }
    }
    return image;
}

} // namespace desk
