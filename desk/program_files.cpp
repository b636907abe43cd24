/*
 * Turns a bare file name into a path by testing a short list of places on disk, anew on each call.
 * File system errors are not thrown: they read as a missing file or an unknown folder.
 */
#include "desk/program_files.h"

#include <system_error>

namespace desk {

namespace {

// No folder, no parent and no NUL: the name cannot lead out of the folder it is looked up in.
bool isBareName(const std::string& name)
{
    // The explicit length 2 keeps the NUL in the set; a view made from the plain literal would end
    // before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

bool isFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::filesystem::path executableFolder()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

ProgramFolders programFolders()
{
    return {{}, executableFolder()};
}

std::string findProgramFile(const std::string& name, const ProgramFolders& folders)
{
    if (!isBareName(name))
        return name;
    // An empty working folder leaves a relative name, which the system resolves against the
    // working directory.
    std::filesystem::path here = folders.working / name;
    if (isFile(here))
        return here.string();
    if (folders.executable.empty())
        return name;
    // With the executable in /opt/bin, the second place comes back as /opt/share/wavelore/name.
    for (const std::filesystem::path& place :
         {folders.executable / name, folders.executable / ".." / "share" / "wavelore" / name})
        if (isFile(place))
            return place.lexically_normal().string();
    return name;
}

std::string findProgramFile(const std::string& name)
{
    return findProgramFile(name, programFolders());
}

std::vector<std::filesystem::path> programModuleFolders()
{
    const std::filesystem::path executable = executableFolder();
    if (executable.empty())
        return {};
    return {executable, executable / ".." / "lib" / "wavelore"};
}

} // namespace desk
