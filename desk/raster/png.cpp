#include "desk/raster/png.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "desk/raster/replace_file.h"

namespace desk {

namespace {

// The picture as rows of samples, one byte a channel, in `format`.
struct Samples {
    std::vector<unsigned char> bytes;
    int width = 0;
    int height = 0;
    png_uint_32 format = PNG_FORMAT_RGB;
};

Samples rgbSamples(const Bitmap& bitmap)
{
    Samples samples{{}, bitmap.width(), bitmap.height(), PNG_FORMAT_RGB};
    samples.bytes.reserve(bitmap.pixels().size() * 3);
    for (Pixel p : bitmap.pixels())
        samples.bytes.insert(samples.bytes.end(), {redOf(p), greenOf(p), blueOf(p)});
    return samples;
}

Samples rgbaSamples(const Image& image)
{
    const Bitmap& bitmap = image.pixels;
    Samples samples{{}, bitmap.width(), bitmap.height(), PNG_FORMAT_RGBA};
    samples.bytes.reserve(bitmap.pixels().size() * 4);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // A transparent pixel is written as transparent black, whatever the bitmap holds.
            const bool opaque = image.isOpaque(x, y);
            const Pixel p = opaque ? bitmap.at(x, y) : 0;
            samples.bytes.insert(
                samples.bytes.end(),
                {redOf(p), greenOf(p), blueOf(p), static_cast<unsigned char>(opaque ? 255 : 0)});
        }
    }
    return samples;
}

// The PNG file of the samples, made in memory so that writing it is one plain write whose
// failure the system explains.
std::vector<unsigned char> encode(const Samples& samples)
{
    std::vector<unsigned char> file;
    if (samples.width <= 0 || samples.height <= 0)
        return file;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(samples.width);
    image.height = png_uint_32(samples.height);
    image.format = samples.format;
    const png_int_32 stride = png_int_32(samples.width * int(PNG_IMAGE_PIXEL_SIZE(samples.format)));
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, samples.bytes.data(), stride,
                                  nullptr) != 0) {
        file.resize(size);
        if (png_image_write_to_memory(&image, file.data(), &size, 0, samples.bytes.data(), stride,
                                      nullptr) != 0)
            file.resize(size);
        else
            file.clear();
    }
    png_image_free(&image);
    return file;
}

bool writeSamples(const Samples& samples, const std::string& path, std::string& why)
{
    if (samples.width <= 0 || samples.height <= 0) {
        why = "The picture is empty";
        return false;
    }
    const std::vector<unsigned char> file = encode(samples);
    if (file.empty()) {
        why = std::strerror(ENOMEM);
        return false;
    }
    return replaceFile(path, {reinterpret_cast<const char*>(file.data()), file.size()}, why);
}

} // namespace

bool writePng(const Bitmap& bitmap, const std::string& path, std::string& why)
{
    return writeSamples(rgbSamples(bitmap), path, why);
}

bool writePng(const Image& image, const std::string& path, std::string& why)
{
    return writeSamples(rgbaSamples(image), path, why);
}

std::vector<unsigned char> encodePng(const Bitmap& bitmap)
{
    return encode(rgbSamples(bitmap));
}

} // namespace desk
