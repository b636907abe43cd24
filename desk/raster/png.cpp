#include "desk/raster/png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <new>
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

// The pixels of `area`, which lies inside the bitmap.
Samples rgbSamples(const Bitmap& bitmap, const Rect& area)
{
    Samples samples{{}, area.width(), area.height(), PNG_FORMAT_RGB};
    samples.bytes.reserve(std::size_t(area.width()) * std::size_t(area.height()) * 3);
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* row = bitmap.row(y);
        for (int x = area.left; x < area.right; ++x)
            samples.bytes.insert(samples.bytes.end(),
                                 {redOf(row[x]), greenOf(row[x]), blueOf(row[x])});
    }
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

// The colours of a picture that has at most 256 of them, each pixel's index found by a small
// open-addressed table; runs of one colour, which such pictures are made of, cost a compare.
class Palette {
public:
    // False once a 257th colour turns up.
    bool add(const Pixel* pixels, std::size_t count)
    {
        if (colours_.empty() && count > 0)
            find(pixels[0], true);
        Pixel last = last_;
        for (std::size_t i = 0; i < count; ++i) {
            if (pixels[i] != last) {
                if (!find(pixels[i], true))
                    return false;
                last = pixels[i];
            }
        }
        return true;
    }
    std::size_t size() const { return colours_.size(); }
    const std::vector<Pixel>& colours() const { return colours_; }
    // The index of a colour add() has seen.
    std::uint8_t index(Pixel p)
    {
        if (p != last_)
            find(p, false);
        return lastIndex_;
    }

private:
    bool find(Pixel p, bool adding)
    {
        std::size_t slot = (p * 0x9E3779B1u) >> 23; // 9 bits: the table is never half full
        for (;; slot = (slot + 1) % kSlots) {
            if (used_[slot] && keys_[slot] == p)
                break;
            if (!used_[slot]) {
                if (!adding || colours_.size() == 256)
                    return false;
                used_[slot] = true;
                keys_[slot] = p;
                values_[slot] = std::uint8_t(colours_.size());
                colours_.push_back(p);
                break;
            }
        }
        last_ = p;
        lastIndex_ = values_[slot];
        return true;
    }

    static constexpr std::size_t kSlots = 512;
    std::vector<Pixel> colours_;
    Pixel keys_[kSlots] = {};
    std::uint8_t values_[kSlots] = {};
    bool used_[kSlots] = {};
    Pixel last_ = 0;
    std::uint8_t lastIndex_ = 0;
};

// The indices of one row, packed as PNG packs pixels of `depth` bits: the leftmost in the high
// bits of a byte.
template <int depth>
void packRow(const Pixel* in, int width, Palette& palette, unsigned char* out)
{
    constexpr int perByte = 8 / depth;
    // Kept here, where the stores into the row cannot be taken to change them.
    Pixel last = in[0];
    unsigned index = palette.index(last);
    auto indexOf = [&](Pixel p) {
        if (p != last) {
            last = p;
            index = palette.index(p);
        }
        return index;
    };
    int x = 0;
    for (; x + perByte <= width; x += perByte) {
        unsigned byte = 0;
        for (int k = 0; k < perByte; ++k)
            byte = (byte << depth) | indexOf(in[x + k]);
        *out++ = static_cast<unsigned char>(byte);
    }
    if (x < width) {
        unsigned byte = 0;
        for (int k = 0; k < perByte; ++k)
            byte = (byte << depth) | (x + k < width ? indexOf(in[x + k]) : 0u);
        *out = static_cast<unsigned char>(byte);
    }
}

void packRow(const Pixel* in, int width, int depth, Palette& palette, unsigned char* out)
{
    switch (depth) {
    case 1: packRow<1>(in, width, palette, out); break;
    case 2: packRow<2>(in, width, palette, out); break;
    case 4: packRow<4>(in, width, palette, out); break;
    default: packRow<8>(in, width, palette, out); break;
    }
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* file = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    try {
        file->insert(file->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// The PNG file of `area` with the palette's colours, appended to `file`. libpng reports a
// failure by a jump back here, over nothing but plain data.
bool encodeIndexed(const Bitmap& bitmap, const Rect& area, Palette& palette, unsigned char* row,
                   std::vector<unsigned char>& file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const std::size_t colours = palette.size();
    const int depth = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
    png_set_write_fn(png, &file, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(area.width()), png_uint_32(area.height()), depth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color entries[256];
    for (std::size_t i = 0; i < colours; ++i) {
        const Pixel p = palette.colours()[i];
        entries[i] = {redOf(p), greenOf(p), blueOf(p)};
    }
    png_set_PLTE(png, info, entries, int(colours));
    // A chart's rows are long runs of black with a few lines in them, which filters would only
    // blur; a low level of zlib finds most of what there is to find (a chart of 4096 x 4096:
    // 660 KB at level 3 in two thirds of the time the default level takes for 488 KB).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    // Every index is one of the palette's by construction.
    png_set_check_for_invalid_index(png, -1);
    png_write_info(png, info);
    for (int y = area.top; y < area.bottom; ++y) {
        packRow(bitmap.row(y) + area.left, area.width(), depth, palette, row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

constexpr const char* kEmptyPicture = "The picture is empty";

// The encoded picture as the file `path`; a picture that could not be encoded ran out of
// memory.
bool writeFile(const std::vector<unsigned char>& file, const std::string& path, std::string& why)
{
    if (file.empty()) {
        why = std::strerror(ENOMEM);
        return false;
    }
    return replaceFile(path, {reinterpret_cast<const char*>(file.data()), file.size()}, why);
}

bool writeSamples(const Samples& samples, const std::string& path, std::string& why)
{
    if (samples.width <= 0 || samples.height <= 0) {
        why = kEmptyPicture;
        return false;
    }
    return writeFile(encode(samples), path, why);
}

} // namespace

bool writePng(const Bitmap& bitmap, const std::string& path, std::string& why)
{
    return writeSamples(rgbSamples(bitmap, bitmap.bounds()), path, why);
}

bool writePng(const Image& image, const std::string& path, std::string& why)
{
    return writeSamples(rgbaSamples(image), path, why);
}

std::vector<unsigned char> encodePng(const Bitmap& bitmap)
{
    return encode(rgbSamples(bitmap, bitmap.bounds()));
}

bool writeFewColourPng(const Bitmap& bitmap, const Rect& area, const std::string& path,
                       std::string& why)
{
    if (area.intersect(bitmap.bounds()).empty()) {
        why = kEmptyPicture;
        return false;
    }
    return writeFile(encodeFewColourPng(bitmap, area), path, why);
}

std::vector<unsigned char> encodeFewColourPng(const Bitmap& bitmap, const Rect& area)
{
    std::vector<unsigned char> file;
    const Rect part = area.intersect(bitmap.bounds());
    if (part.empty())
        return file;
    Palette palette;
    bool few = true;
    for (int y = part.top; y < part.bottom && few; ++y)
        few = palette.add(bitmap.row(y) + part.left, std::size_t(part.width()));
    if (!few)
        return encode(rgbSamples(bitmap, part));
    std::vector<unsigned char> row(std::size_t(part.width()));
    if (!encodeIndexed(bitmap, part, palette, row.data(), file))
        file.clear();
    return file;
}

} // namespace desk
