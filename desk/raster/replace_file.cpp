#include "desk/raster/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace desk {

namespace {

std::string systemReason(int error)
{
    return std::strerror(error);
}

// Where the file for `path` goes: the path itself, or the file a link there points to, so that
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

bool writeAll(int fd, std::string_view bytes)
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

} // namespace

bool replaceFile(const std::string& path, std::string_view bytes, std::string& why)
{
    const std::optional<std::filesystem::path> target = targetOf(path, why);
    if (!target)
        return false;
    // Written beside the target and renamed into place, so a reader never sees half a file and
    // a failed write leaves what was there.
    std::string partial;
    const int fd = createBeside(*target, partial, why);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes);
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

} // namespace desk
