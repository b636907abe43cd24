#include "desk/media/movie.h"

#include <algorithm>

#include "desk/media/avi_movie.h"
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

Movie openMovie(const std::string& path, const std::function<const MovieModule*()>& loadModule)
{
    switch (movieKind(path)) {
    case MovieKind::None: return {};
    case MovieKind::Video1: return {path, &aviMovieTable()};
    case MovieKind::Other: return {path, loadModule()};
    }
    return {};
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
