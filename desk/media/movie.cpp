#include "desk/media/movie.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <map>
#include <mutex>

#include "desk/media/movie_module.h"

namespace desk::media {

int FrameTiming::frameDueAt(Millis elapsed) const
{
    if (rateNumerator <= 0 || elapsed <= 0) {
        return 0;
    }
    const Millis due = elapsed * rateNumerator / (Millis(1000) * rateDenominator);
    return int(std::min<Millis>(due, frames));
}

Millis FrameTiming::frameStart(int k) const
{
    if (rateNumerator <= 0 || k <= 0) {
        return 0;
    }
    const Millis scaled = Millis(1000) * rateDenominator * k;
    return (scaled + rateNumerator - 1) / rateNumerator;
}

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

void MovieCloser::operator()(MovieDecoder* decoder) const
{
    module->close(decoder);
}

Movie::Movie() = default;

Movie::Movie(const std::string& path, const MovieModule* module)
{
    if (module == nullptr) {
        return;
    }
    decoder_ = {module->open(path.c_str()), MovieCloser{module}};
    if (decoder_) {
        size_ = module->sourceSize(decoder_.get());
        timing_ = module->timing(decoder_.get());
    }
}

Movie::~Movie() = default;
Movie::Movie(Movie&&) noexcept = default;
Movie& Movie::operator=(Movie&&) noexcept = default;

bool Movie::canPlay() const
{
    return decoder_ != nullptr;
}

Size Movie::sourceSize() const
{
    return decoder_ ? size_ : Size{};
}

const FrameTiming& Movie::timing() const
{
    static const FrameTiming kNone;
    return decoder_ ? timing_ : kNone;
}

const Bitmap& Movie::frame(int k, int width, int height)
{
    Point origin;
    return frame(k, width, height, {0, 0, width, height}, origin);
}

const Bitmap& Movie::frame(int k, int width, int height, const Rect& seen, Point& origin)
{
    static const Bitmap kNothing;
    origin = {};
    if (!decoder_) {
        return kNothing;
    }
    const Bitmap* picture =
        decoder_.get_deleter().module->frame(decoder_.get(), k, width, height, seen, &origin);
    if (picture == nullptr) {
        decoder_.reset();
        return kNothing;
    }
    return *picture;
}

bool Movie::rewind()
{
    if (decoder_ && !decoder_.get_deleter().module->rewind(decoder_.get())) {
        decoder_.reset();
    }
    return decoder_ != nullptr;
}

} // namespace desk::media
