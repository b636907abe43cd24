/*
 * Plays a movie through a module's table of functions, which the decoder handle carries in its
 * deleter, so the module that opened a decoder also closes it. An empty handle means the movie
 * cannot play; a failed frame or rewind empties it. Whole pictures are kept for reuse while the
 * movie is small enough.
 */
#include "desk/media/movie.h"

#include <algorithm>

#include "desk/media/avi_movie.h"
#include "desk/media/movie_module.h"

namespace desk::media {
namespace {

// What the frames kept of one movie may take: the sample movie in its corner needs about 1 MB,
// at the size of the intro 16, and plays there once.
constexpr std::size_t kKeptBytes = 4 << 20;

} // namespace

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
    // A null module gives a movie that cannot play.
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
    k = std::clamp(k, 0, timing_.frames - 1);
    // A partial view neither uses nor resets the kept frames.
    const bool whole = seen.intersect({0, 0, width, height}) == Rect{0, 0, width, height} &&
                       width > 0 && height > 0;
    if (whole && keptSize_ != Size{width, height}) {
        keptSize_ = {width, height};
        const std::size_t bytes =
            std::size_t(timing_.frames) * std::size_t(width) * std::size_t(height) * sizeof(Pixel);
        // A new size drops every kept frame. At 100 x 100, 20 frames take 800,000 bytes and are
        // kept; 200 take 8,000,000, over the limit, and the list stays empty, which turns keeping
        // off.
        kept_.assign(bytes <= kKeptBytes ? std::size_t(timing_.frames) : 0, Bitmap());
    }
    const bool keeping = whole && !kept_.empty();
    if (keeping && kept_[std::size_t(k)].width() != 0) {
        return kept_[std::size_t(k)];
    }
    const Bitmap* picture =
        decoder_.get_deleter().module->frame(decoder_.get(), k, width, height, seen, &origin);
    if (picture == nullptr) {
        // Closes the decoder, so later calls get the empty bitmap and canPlay() is false.
        decoder_.reset();
        return kNothing;
    }
    if (!keeping) {
        return *picture;
    }
    // Copied because the FFmpeg decoder scales its next picture into the same bitmap.
    kept_[std::size_t(k)] = *picture;
    return kept_[std::size_t(k)];
}

bool Movie::rewind()
{
    // Kept frames survive a rewind, as they are indexed by frame number.
    if (decoder_ && !decoder_.get_deleter().module->rewind(decoder_.get())) {
        decoder_.reset();
    }
    return decoder_ != nullptr;
}

} // namespace desk::media
