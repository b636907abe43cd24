#include "desk/raster/png.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace desk {

bool writePng(const Bitmap& bitmap, const std::string& path)
{
    if (bitmap.width() <= 0 || bitmap.height() <= 0) {
        return false;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(bitmap.pixels().size() * 3);
    for (Pixel p : bitmap.pixels()) {
        rgb.push_back(redOf(p));
        rgb.push_back(greenOf(p));
        rgb.push_back(blueOf(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    image.format = PNG_FORMAT_RGB;

    // Written beside the target and renamed into place, so a reader never sees half a file.
    const std::string partial = path + ".partial";
    bool written = png_image_write_to_file(&image, partial.c_str(), 0, rgb.data(),
                                           png_int_32(bitmap.width() * 3), nullptr) != 0;
    png_image_free(&image);
    if (written && std::rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(partial.c_str());
    return false;
}

} // namespace desk
