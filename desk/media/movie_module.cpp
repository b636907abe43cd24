#include "desk/media/movie_module.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <map>
#include <mutex>

namespace desk::media {

const MovieModule* loadMovieModule(const std::vector<std::filesystem::path>& folders)
{
#ifdef __EMSCRIPTEN__
    // A build without dynamic linking has no modules, and its dlopen would end the program.
    (void)folders;
    return nullptr;
#else
    // A module once loaded stays, for every movie after; a folder without one is looked in
    // again next time, as a missing movie file is.
    static std::mutex lock;
    static std::map<std::filesystem::path, const MovieModule*> loaded;
    std::lock_guard hold(lock);
    for (const std::filesystem::path& folder : folders) {
        if (folder.empty()) {
            continue;
        }
        const std::filesystem::path file = (folder / kMovieModuleFile).lexically_normal();
        if (auto known = loaded.find(file); known != loaded.end()) {
            return known->second;
        }
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            continue;
        }
        using Entry = const MovieModule* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(library, kMovieModuleEntry));
        const MovieModule* module = entry != nullptr ? entry() : nullptr;
        if (module == nullptr || module->version != kMovieModuleVersion) {
            dlclose(library);
            continue;
        }
        loaded.emplace(file, module);
        return module;
    }
    return nullptr;
#endif
}

} // namespace desk::media
