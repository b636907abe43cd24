#pragma once
// A path of the fuzzing process's own in the temporary folder, for the file or folder a target
// writes its input to; whatever is there is removed when the process ends.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzz {

struct ScratchPath {
    explicit ScratchPath(const std::string& name)
        : path((std::filesystem::temp_directory_path() /
                ("wavelore-fuzz-" + std::to_string(getpid()) + "-" + name))
                   .string())
    {}
    ~ScratchPath()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchPath(const ScratchPath&) = delete;
    ScratchPath& operator=(const ScratchPath&) = delete;

    const std::string path;
};

} // namespace fuzz
