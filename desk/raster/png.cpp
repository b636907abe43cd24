#include "desk/raster/png.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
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

// `samples` holds the rows of a width x height picture in `format`, one byte a channel.
bool writeSamples(const std::vector<unsigned char>& samples, int width, int height,
                  png_uint_32 format, const std::string& path)
{
    const std::optional<std::filesystem::path> target = targetOf(path);
    if (!target)
        return false;
    // Written beside the target and renamed into place, so a reader never sees half a file and
    // a failed write leaves what was there.
    std::string partial;
    std::FILE* file = createBeside(*target, partial);
    if (file == nullptr)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    bool written = png_image_write_to_stdio(&image, file, 0, samples.data(),
                                            png_int_32(width * int(PNG_IMAGE_PIXEL_SIZE(format))),
                                            nullptr) != 0;
    png_image_free(&image);
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(partial.c_str(), target->c_str()) == 0)
        return true;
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
