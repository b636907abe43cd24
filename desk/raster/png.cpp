#include "desk/raster/png.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace desk {

namespace {

// `samples` holds the rows of a width x height picture in `format`, one byte a channel.
bool writeSamples(const std::vector<unsigned char>& samples, int width, int height,
                  png_uint_32 format, const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;

    // Written beside the target and renamed into place, so a reader never sees half a file.
    const std::string partial = path + ".partial";
    bool written = png_image_write_to_file(&image, partial.c_str(), 0, samples.data(),
                                           png_int_32(width * int(PNG_IMAGE_PIXEL_SIZE(format))),
                                           nullptr) != 0;
    png_image_free(&image);
    if (written && std::rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(partial.c_str());
    return false;
}

} // namespace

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
    return writeSamples(rgb, bitmap.width(), bitmap.height(), PNG_FORMAT_RGB, path);
}

bool writePng(const Image& image, const std::string& path)
{
    const Bitmap& bitmap = image.pixels;
    if (bitmap.width() <= 0 || bitmap.height() <= 0) {
        return false;
    }
    std::vector<unsigned char> rgba;
    rgba.reserve(bitmap.pixels().size() * 4);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // A transparent pixel is written as transparent black, whatever the bitmap holds.
            const bool opaque = image.isOpaque(x, y);
            const Pixel p = opaque ? bitmap.at(x, y) : 0;
            rgba.insert(rgba.end(), {redOf(p), greenOf(p), blueOf(p),
                                     static_cast<unsigned char>(opaque ? 255 : 0)});
        }
    }
    return writeSamples(rgba, bitmap.width(), bitmap.height(), PNG_FORMAT_RGBA, path);
}

} // namespace desk
