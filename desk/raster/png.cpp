#include "desk/raster/png.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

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

std::string systemReason(int error)
{
    return std::strerror(error);
}

// Where a picture for `path` goes: the path itself, or the file a link there points to, so that
// the link stays. Nothing, with the reason, when what stands there may not be replaced.
std::optional<std::filesystem::path> targetOf(const std::string& path, std::string& why)
{
    std::error_code error;
    const std::filesystem::file_status link = std::filesystem::symlink_status(path, error);
    if (link.type() == std::filesystem::file_type::not_found)
        return std::filesystem::path(path);
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // Writing through it would make a file somewhere else, wherever the link leads.
        why = "Is a link to a file that does not exist";
        return std::nullopt;
    }
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        why = systemReason(EISDIR);
        return std::nullopt;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        why = "Not a regular file";
        return std::nullopt;
    }
    std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    // A file without write permission stays, also for whoever could replace it anyway.
    using std::filesystem::perms;
    const perms writable = perms::owner_write | perms::group_write | perms::others_write;
    if (access(target.c_str(), W_OK) != 0 || (status.permissions() & writable) == perms::none) {
        why = systemReason(EACCES);
        return std::nullopt;
    }
    return target;
}

// A new file of our own beside `target`, never one that stands there already (O_EXCL does not
// follow a link either); its mode is what the umask gives any new file. -1 with the reason
// when none can be made.
int createBeside(const std::filesystem::path& target, std::string& name, std::string& why)
{
    for (int n = 0; n < 100; ++n) {
        name =
            target.string() + "." + std::to_string(getpid()) + "-" + std::to_string(n) + ".partial";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    why = systemReason(errno);
    return -1;
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool writeSamples(const Samples& samples, const std::string& path, std::string& why)
{
    const std::optional<std::filesystem::path> target = targetOf(path, why);
    if (!target)
        return false;
    if (samples.width <= 0 || samples.height <= 0) {
        why = "The picture is empty";
        return false;
    }
    const std::vector<unsigned char> file = encode(samples);
    if (file.empty()) {
        why = systemReason(ENOMEM);
        return false;
    }
    // Written beside the target and renamed into place, so a reader never sees half a file and
    // a failed write leaves what was there.
    std::string partial;
    const int fd = createBeside(*target, partial, why);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, file);
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(partial.c_str(), target->c_str()) == 0)
        return true;
    why = systemReason(written ? errno : error);
    unlink(partial.c_str());
    return false;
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
