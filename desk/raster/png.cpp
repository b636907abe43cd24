#include "desk/raster/png.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace desk {

namespace {

// Where a picture for `path` goes: the path itself, or the file a link there points to, so that
// the link stays. Nothing when something other than a regular file stands there: a folder, a
// device or a pipe is never replaced by a picture.
std::optional<std::filesystem::path> targetOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::filesystem::path(path);
    if (error || status.type() != std::filesystem::file_type::regular)
        return std::nullopt;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return target;
}

// A new file of our own beside `target`, never one that stands there already (O_EXCL does not
// follow a link either); its mode is what the umask gives any new file.
std::FILE* createBeside(const std::filesystem::path& target, std::string& name)
{
    for (int n = 0; n < 100; ++n) {
        name =
            target.string() + "." + std::to_string(getpid()) + "-" + std::to_string(n) + ".partial";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (std::FILE* file = fdopen(fd, "wb"))
                return file;
            close(fd);
            unlink(name.c_str());
            return nullptr;
        }
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Writes the picture through `write(file)` into a file of our own beside the target, renamed
// into place, so a reader never sees half a file and a failed write leaves what was there.
template <class Write>
bool writeFile(const std::string& path, Write&& write)
{
    const std::optional<std::filesystem::path> target = targetOf(path);
    if (!target)
        return false;
    std::string partial;
    std::FILE* file = createBeside(*target, partial);
    if (file == nullptr)
        return false;
    bool written = write(file);
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(partial.c_str(), target->c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    return false;
}

// `samples` holds the rows of a width x height picture in `format`, one byte a channel.
bool writeSamples(const std::vector<unsigned char>& samples, int width, int height,
                  png_uint_32 format, const std::string& path)
{
    return writeFile(path, [&](std::FILE* file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = format;
        const bool written =
            png_image_write_to_stdio(&image, file, 0, samples.data(),
                                     png_int_32(width * int(PNG_IMAGE_PIXEL_SIZE(format))),
                                     nullptr) != 0;
        png_image_free(&image);
        return written;
    });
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

// libpng reports a failure by a jump back here; what the jump passes over is plain data.
bool writeIndexed(std::FILE* file, const Bitmap& bitmap, const Rect& area, Palette& palette,
                  unsigned char* row)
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
    png_init_io(png, file);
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

bool writeFewColourPng(const Bitmap& bitmap, const Rect& area, const std::string& path)
{
    const Rect part = area.intersect(bitmap.bounds());
    if (part.empty()) {
        return false;
    }
    Palette palette;
    bool few = true;
    for (int y = part.top; y < part.bottom && few; ++y) {
        few = palette.add(bitmap.row(y) + part.left, std::size_t(part.width()));
    }
    if (!few) {
        Bitmap copy(part.width(), part.height());
        for (int y = part.top; y < part.bottom; ++y) {
            std::copy_n(bitmap.row(y) + part.left, part.width(), copy.row(y - part.top));
        }
        return writePng(copy, path);
    }
    std::vector<unsigned char> row(std::size_t(part.width()));
    return writeFile(path, [&](std::FILE* file) {
        return writeIndexed(file, bitmap, part, palette, row.data());
    });
}

} // namespace desk
